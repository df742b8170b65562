/*
 * Tracks the player's place in the campaign and works out which rival stands there. `OnCreate`
 * loads the record, after which `_progress` and `_savedCampaignData` share it; until then the game
 * runs on a fresh record that `Save` skips. Each win moves the place on in `OnMatchEnd`, and the
 * `GetStageSettings` overloads turn a place into a chapter and a bot. They go through
 * `NearestStage` and then `PrepareRivalOrder`, in that order, so that the lookups after them stay
 * in range.
 */
#include "match/Campaign/CampaignManager.h"

#include <algorithm>
#include <numeric>

#include "core/DataManagement/DataManager.h"
#include "core/Events/GameEvents.h"
#include "core/Utils/Utils.h"
#include "kestrin/UIState/UIStateController.h"
#include "match/Characters/GlobalSelection.h"
#include "match/Flow/Arithmetic.h"

using engine::Log;

namespace {

/// Play lengthens an infinity chapter's order one pool at a time. A stage this far beyond it was never reached.
constexpr int kMostStagesBeyondOrder = 1000;

// Adds one random permutation of the pool's positions behind the existing order. The rivals of
// earlier stages stay as they were, and each position comes up once per block: with a pool of 3,
// {2, 0, 1} may become {2, 0, 1, 1, 2, 0}.
void AppendShuffledPool(std::vector<int>& order, int poolSize) {
    std::vector<int> pool(poolSize);
    std::iota(pool.begin(), pool.end(), 0);
    Utils::Shuffle(pool);
    order.insert(order.end(), pool.begin(), pool.end());
}

}  // namespace

void CampaignManager::Describe(engine::Type<CampaignManager>& type) {
    type.Field("campaignState", &CampaignManager::campaignState);
    type.Field("_campaignSettings", &CampaignManager::_campaignSettings).Required();
    type.Operation("ConfigGlobalBotSelection", &CampaignManager::ConfigGlobalBotSelection);
    type.Operation("ShowCampaignScreen", &CampaignManager::ShowCampaignScreen);
    type.Operation("ResetCampaignData", &CampaignManager::ResetCampaignData);
}

void CampaignManager::OnCreate() {
    // A second instance stops here, before it loads the record.
    if (!ClaimInstance()) return;
    Owner().KeepAcrossLoads();
    DataManager::EnsureData<CampaignData>().Then(this, [this](const std::shared_ptr<CampaignData>& record) {
        _progress = _savedCampaignData = record;
        FitProgressToContent();
    });
}

void CampaignManager::OnMatchEnd(MatchWinner winner) {
    CampaignData& progress = *_progress;
    if (winner == MatchWinner::Player) {
        progress.FinishedMatches = Sum(progress.FinishedMatches, 1);
        progress.WinStreak = Sum(progress.WinStreak, 1);
        ++progress.CurrentStage;

        const ChapterSettings& chapter = *Chapters().at(progress.CurrentChapter);
        // In a chapter of 5 stages, a win on stage 4 makes the count 5 and leads to stage 0 of the
        // next chapter. There is a next one, because `CampaignSettings::OnLoaded` insists that the
        // last chapter is endless.
        if (!chapter.isInfinity && progress.CurrentStage >= chapter.totalStages) {
            ++progress.CurrentChapter;
            progress.CurrentStage = 0;
        }
        PrepareRivalOrder({progress.CurrentChapter, progress.CurrentStage});
    } else {
        Log::Info("LOSE");
        progress.WinStreak = 0;
    }
    Save();
}

void CampaignManager::ConfigGlobalBotSelection() {
    const std::shared_ptr<Bot> bot = GetCurrentStageSettings().Bot;
    GlobalSelection::Bot = bot;
    GlobalSelection::SetRivalCharacter(bot->athlete);
    GlobalSelection::BotDeck = bot->deck;
}

void CampaignManager::ShowCampaignScreen() {
    Kestrin::UIStateController::Service->SetState(campaignState, true);
}

bool CampaignManager::NeedShowPromotionPopup() {
    // With 4 chapters this waits for index 3. The flag is saved before the caller gets its answer,
    // so a restart does not bring the popup back.
    if (_progress->ShowedPromotionPopup || _progress->CurrentChapter < std::ssize(Chapters()) - 1) return false;
    _progress->ShowedPromotionPopup = true;
    Save();
    return true;
}

void CampaignManager::ResetCampaignData() {
    _progress->FinishedMatches = 0;
    _progress->CurrentChapter = 0;
    _progress->CurrentStage = 0;
    _progress->WinStreak = 0;
    _progress->SortedBots.clear();
    Save();
}

StageIndex CampaignManager::GetStageIndex(int enemyId) const {
    StageIndex index{0, enemyId};
    for (const auto& chapter : Chapters()) {
        // After finite chapters of 5 and 8 stages, id 7 is chapter 1, stage 2. An endless chapter
        // takes whatever is left, and a negative id stays in chapter 0 for `NearestStage` to
        // clamp.
        if (chapter->isInfinity || index.stageId < chapter->totalStages) break;
        index = {index.chapterId + 1, index.stageId - chapter->totalStages};
    }
    return index;
}

// The inverse of `GetStageIndex`: chapter 1, stage 2 behind a chapter of 5 stages gives 7. No
// earlier chapter may be endless, since its `totalStages` does not tell its length.
int CampaignManager::EnemyIdOf(StageIndex index) const {
    int enemyId = index.stageId;
    for (int chapter = 0; chapter < index.chapterId; ++chapter)
        enemyId = Sum(enemyId, Chapters()[chapter]->totalStages);
    return enemyId;
}

StageSettings CampaignManager::GetCurrentStageSettings() {
    return GetStageSettings(_progress->CurrentChapter, _progress->CurrentStage);
}

StageSettings CampaignManager::GetStageSettings(int enemyId) {
    const StageIndex index = GetStageIndex(enemyId);
    return GetStageSettings(index.chapterId, index.stageId);
}

StageSettings CampaignManager::GetStageSettings(int chapterIndex, int stageIndex) {
    const StageIndex index = NearestStage({chapterIndex, stageIndex});
    PrepareRivalOrder(index);

    StageSettings stage{Chapters()[index.chapterId], index.chapterId, index.stageId};
    if (const ConfiguredStage* configured = stage.Chapter->FindConfiguredStage(stage.Stage)) {
        stage.StageType = configured->stageType;
        stage.Bot = configured->stageBot;
    } else {
        // The stage number is also the slot in the order. A configured stage leaves its slot
        // unused: with a pool of 3 and stage 1 configured, stages 0 and 2 still take slots 0 and
        // 2.
        stage.Bot = stage.Chapter->poolForRandom.at(_progress->SortedBots[stage.ChapterIndex].at(stage.Stage));
    }
    return stage;
}

void CampaignManager::PrepareRivalOrder(StageIndex index) {
    const ChapterSettings& chapter = *Chapters()[index.chapterId];
    const int poolSize = chapter.PoolSize();
    std::vector<int>& order = _progress->SortedBots[index.chapterId];

    // A pool that has shrunk or a damaged record can leave positions on which the lookup in
    // `poolForRandom` would throw. The whole order is then drawn anew.
    if (std::ranges::any_of(order, [poolSize](int bot) { return bot < 0 || bot >= poolSize; })) {
        Log::Warning("[CampaignManager/PrepareRivalOrder] Chapter {} no longer has a rival of its saved order",
                     index.chapterId);
        order.clear();
    }
    // An endless order only grows: with a pool of 3, stage 7 takes an empty one to 9 entries. A
    // finite order is a single permutation, so another size means that it was not drawn yet or no
    // longer matches the pool.
    if (chapter.isInfinity) {
        while (std::ssize(order) <= index.stageId) AppendShuffledPool(order, poolSize);
    } else if (std::ssize(order) != poolSize) {
        order.clear();
        AppendShuffledPool(order, poolSize);
    }
    Save();
}

// The content may have changed since the record was saved, or the record may be damaged.
void CampaignManager::FitProgressToContent() {
    CampaignData& progress = *_progress;
    const StageIndex saved{progress.CurrentChapter, progress.CurrentStage};
    const StageIndex nearest = NearestStage(saved);
    if (nearest == saved && progress.FinishedMatches == EnemyIdOf(nearest)) return;

    Log::Warning(
        "[CampaignManager/FitProgressToContent] Chapter {}, stage {} after {} wins does not fit the campaign; going on "
        "from chapter {}, stage {}",
        saved.chapterId, saved.stageId, progress.FinishedMatches, nearest.chapterId, nearest.stageId);
    progress.CurrentChapter = nearest.chapterId;
    progress.CurrentStage = nearest.stageId;
    // The win count is derived from the place, never the other way round. Nothing is saved here;
    // the fitted values reach the disk with the next `Save`.
    progress.FinishedMatches = EnemyIdOf(nearest);
}

StageIndex CampaignManager::NearestStage(StageIndex index) const {
    if (index.chapterId < 0) return {};
    const auto endless = std::ranges::find(Chapters(), true, &ChapterSettings::isInfinity);
    // A chapter behind the first endless one can't be reached, so it counts as the endless one.
    const int chapterId = std::min(index.chapterId, static_cast<int>(endless - Chapters().begin()));

    const ChapterSettings& chapter = *Chapters()[chapterId];
    int lastStage = chapter.totalStages - 1;
    if (chapter.isInfinity) {
        const auto order = _progress->SortedBots.find(chapterId);
        // An order of 6 entries allows stages up to 1006. Without a limit, a damaged stage number
        // in the billions would have `PrepareRivalOrder` grow the order to that length.
        lastStage = Sum(order == _progress->SortedBots.end() ? 0 : Saturated(std::ssize(order->second)),
                        kMostStagesBeyondOrder);
    }
    return {chapterId, std::clamp(index.stageId, 0, lastStage)};
}

void CampaignManager::Save() const {
    if (_savedCampaignData) DataManager::Save(_savedCampaignData);
}
