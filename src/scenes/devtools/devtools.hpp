#pragma once

class SceneObject;

/// The developer tools: the debug menu's templates, and in a development build what opens the menu, the frame-rate
/// overlay and the menu's buttons for achievements, the save and the cars. See docs/rewards.md.
namespace devtools {

void RegisterDebugTemplates();
/// For the core scene, which lasts the whole run.
void BuildDeveloperTools();
/// The debug menu's buttons for the drift achievements, the save and the cars; a development build adds them.
void AddAchievementsDebug();
/// Shown by the debug menu's telemetry toggle.
void BuildTelemetryPanel(SceneObject& canvas);

}  // namespace devtools
