/*
 * Paints the scene's draw list onto an offscreen canvas on one call out of every few, and times
 * the painting alone.
 */
#include "bench/painted_frames.h"

#include <chrono>

#include "app/content_root.h"
#include "engine/scene.h"

namespace bench {
namespace {

constexpr int WIDTH = 576;
constexpr int HEIGHT = 1024;

}  // namespace

PaintedFrames::PaintedFrames(const engine::Scene& scene, int every)
    : scene_(scene), every_(every), assets_(app::ContentRoot({})), canvas_(assets_, WIDTH, HEIGHT) {}

double PaintedFrames::AfterFrame() {
    // With every_ at 10, calls 1 to 9 return 0 and the tenth paints; it must not be 0.
    if (++count_ % every_ != 0) return 0;
    const auto start = std::chrono::steady_clock::now();
    canvas_.Paint(scene_.drawList());
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace bench
