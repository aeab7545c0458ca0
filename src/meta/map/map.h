#pragma once
/// The map of one location, on the object "MapWindow": fifty steps on a serpentine path over the location's own
/// background and ambient animation, each step showing its level's number and stars. Showing the map builds the
/// location the store names, sets each step's look 0.2 s later and scrolls the path to the next level; the start
/// window's close event shows the level screen; the back key returns to the locations screen.
#include <optional>
#include <string_view>
#include <vector>

#include "engine/object.h"
#include "engine/routine.h"
#include "engine/template.h"
#include "engine/widgets/drawing/picture.h"
#include "flow/roles/level_map.h"

namespace meta {

class ScreenHeader;

class Map : public flow::LevelMap {
  public:
    static constexpr std::string_view MAP_WINDOW = "MapWindow";
    static constexpr std::string_view SOURCE = "Main menu";
    static constexpr std::string_view TUNE = "dreamland";
    static constexpr std::string_view STEP_TAG = "Step";
    static constexpr std::string_view LABEL = "Label";
    static constexpr std::string_view BREADCRUMBS = "Breadcrumbs";
    static constexpr std::string_view LEADERBOARD_BUTTON = "LeaderboardButtonMap";
    static constexpr double FADE_IN_SECONDS = 0.4;
    static constexpr double STATES_DELAY = 0.2;

    engine::Ref<engine::Object> music;
    engine::Ref<engine::Object> wndLocation;
    engine::Ref<engine::Object> wndMapContainer;
    engine::Ref<engine::Object> wndPreloader;
    engine::Ref<engine::Object> wndLevel;
    /// One ambient animation per location, entry location - 1.
    std::vector<engine::Ref<engine::Object>> animationMap;
    /// Holds the steps; its tap area's height is the path's. Its parent is what scrolls.
    engine::Ref<engine::Object> stepsContainer;
    engine::Template step;
    int currentPage = 1;
    engine::Ref<engine::Picture> mapBG;
    /// The lower half of the path, over which the same picture goes on.
    engine::Ref<engine::Picture> mapBGContinued;
    /// Mirrored copies of the same picture beside the path, which a wide window shows.
    std::vector<engine::Ref<engine::Picture>> mapBGSides;
    std::vector<engine::Ref<engine::Object>> steps;
    int start_level = 0;
    bool mapLoad = false;
    /// The header of the map, on the same object.
    engine::Ref<ScreenHeader> header;

    table::Level* GetLevel() const { return m_level.TryGet(); }
    /// The start window's close event: shows the level screen.
    void BeginLevel();
    void ClearBackground() override;
    void ClearMap() override;
    /// The back button and the back key.
    void ExitWindow();
    /// Hides the map and shows nothing else.
    void ExitMap();
    void Breadcrumbs(int lvl, bool disabled);
    void UpdateLevelName(engine::Object& stepObject, bool state);
    void InitMap();
    void BuildMap();
    void ResizeContainer();
    void InitSteps();
    void UpdateStepsPosition();
    /// Opens every level that has a record, for testing.
    void DEVELOPER_OpenLevelAll();

    /// The y of each step on show, in order.
    std::vector<float> StepY() const;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    engine::Routine StatusSteps();
    void SetStates();
    void ParkLeaderboard(float seconds) const;
    void Listen(bool on);
    /// Every picture that shows the place's map: the path's two and the copies beside them.
    std::vector<engine::Ref<engine::Picture>> Backgrounds() const;
};

}  // namespace meta
