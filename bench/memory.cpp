// Memory through a long run: levels dealt and played by the bot, one after another, the pictures painted as a
// window would paint them; the peak through the first fifty and what the next ones add to it.
#include <fmt/format.h>

#include "bench/benches.h"
#include "bench/painted_frames.h"
#include "bench/process_usage.h"
#include "bench/session.h"

namespace bench {
namespace {

constexpr double MOST_PEAK_MIB = 80;
/// The allocator's own wobble; more than this after the fiftieth level is growth.
constexpr double MOST_GROWTH_MIB = 1;
constexpr int FIRST_STRETCH = 50;
constexpr int WHOLE_RUN = 500;
constexpr int SMOKE_LEVELS = 1;
/// One frame in so many is painted: enough for every picture to be scaled and cached as in the window.
constexpr int PAINT_EVERY = 10;

}  // namespace

Report Memory(const Arguments& arguments) {
    const bool smoke = arguments.Flag("smoke");
    const int first = static_cast<int>(arguments.Number("first", smoke ? 1 : FIRST_STRETCH));
    const int whole = static_cast<int>(arguments.Number("levels-played", smoke ? SMOKE_LEVELS : WHOLE_RUN));
    Session session(arguments.Text("levels", ""));
    // 0 paints nothing, to tell the painter's memory from the game's.
    const int paintEvery = static_cast<int>(arguments.Number("paint-every", PAINT_EVERY));
    PaintedFrames painter(session.scene(), paintEvery > 0 ? paintEvery : 1);
    session.Start();
    const int count = session.levelCount();
    if (count == 0) throw std::runtime_error("no levels");
    double peakFirst = 0, residentFirst = 0, heapFirst = 0;
    for (int played = 1; played <= whole; ++played) {
        // Past the last level the run starts again from the first, so that a short campaign still runs long.
        session.Play((played - 1) % count + 1, [&] {
            if (paintEvery > 0) painter.AfterFrame();
        });
        if (played == first) {
            peakFirst = PeakResidentMiB();
            residentFirst = ResidentMiB();
            heapFirst = HeapInUseMiB();
        }
    }
    Report report("memory");
    report.Add("levels", count, "");
    report.Add("played", whole, "");
    report.AtMost(fmt::format("peak_mib_first_{}", first), peakFirst, "MiB", MOST_PEAK_MIB);
    report.AtMost("peak_growth_mib", PeakResidentMiB() - peakFirst, "MiB", MOST_GROWTH_MIB);
    report.Add("resident_growth_mib", ResidentMiB() - residentFirst, "MiB");
    report.Add("heap_growth_mib", HeapInUseMiB() - heapFirst, "MiB");
    report.Note(fmt::format("{} levels exist; the bot played {} in turn, one frame in {} painted at 576 x 1024", count,
                            whole, paintEvery));
    return report;
}

}  // namespace bench
