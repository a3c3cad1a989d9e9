#include "game/core/loading/progress_bar_controller.hpp"

void ProgressBarController::AddProgresses(const List<Source>& sources) {
    for (const Source& source : sources) Progresses.Add(source);
    m_Completed = false;
    TitleLoadingScreen->SetActive(true);
}

void ProgressBarController::ResetFlags() {
    m_Completed = false;
    m_Progress = 0.0f;
    Progresses.Clear();
}

void ProgressBarController::Complete() {
    OnLoadingComplete.Raise();
    OnloadingCompleteAction.Raise();
    m_Completed = true;
}

float ProgressBarController::GetProgress() const {
    float sum = 0.0f;
    for (const Source& source : Progresses) sum += source->GetProgress();
    return sum / static_cast<float>(Progresses.Count());
}

void ProgressBarController::Update() {
    const float last = std::exchange(m_Progress, GetProgress());
    if (m_Progress != last) OnProgressUpdated.Raise(m_Progress);
    if (!m_Completed && m_Progress >= 1.0f) Complete();
}
