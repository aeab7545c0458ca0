#pragma once
/// What today's task shows on its button and in its window; recomputed at every count.
#include <string>

namespace meta {

struct DRConfig {
    std::string title;
    std::string logo, logoBtn, logoMini;
    int logoNumber = 0;
    std::string task;
    /// Progress over target, not capped at 1.
    float progressBar = 0;
    /// "7 / 20".
    std::string progress;
    float aspectRatioLogo = 1;
    float aspectRatioLogoMini = 1;
};

}  // namespace meta
