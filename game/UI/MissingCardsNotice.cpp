/*
 * Checks the saved decks for unknown cards when enabled, and shows a timed notice if there are
 * some.
 */
#include "game/UI/MissingCardsNotice.h"

#include <utility>

#include "core/DataManagement/DataManager.h"
#include "game/SaveData/UserDeckBuildData.h"

void MissingCardsNotice::Describe(engine::Type<MissingCardsNotice>& type) {
    type.Field("showSeconds", &MissingCardsNotice::showSeconds).Min(0);
    type.Field("_notice", &MissingCardsNotice::_notice).Required();
}

void MissingCardsNotice::OnEnable() {
    _notice->SetActive(false);
    if (_isTold) return;
    DataManager::EnsureData<UserDeckBuildData>().Then(this, [this](const std::shared_ptr<UserDeckBuildData>& decks) {
        // The flag is tested again because several enables may have been waiting for the data. It
        // is set just when there is something to tell.
        if (decks->HasUnknownCards() && !std::exchange(_isTold, true)) Run(ShowForAWhile());
    });
}

engine::Routine MissingCardsNotice::ShowForAWhile() {
    _notice->SetActive(true);
    co_await engine::RealSeconds(showSeconds);
    _notice->SetActive(false);
}
