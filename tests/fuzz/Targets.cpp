/*
 * Implements the targets behind Prepare(): saved records and localisation tables. A target returns
 * false for input that is properly refused and goes on to use what was accepted, saving and
 * reading it again, playing a campaign on or formatting texts. A broken promise leaves as an
 * exception, so callers can tell it from a refusal.
 */
#include "tests/fuzz/Targets.h"

#include <map>
#include <stdexcept>

#include "core/DataManagement/DataManager.h"
#include "core/Events/GameEvents.h"
#include "core/Exceptions.h"
#include "core/Localize/CsvReader.h"
#include "core/Localize/TextLocalization.h"
#include "core/PlayePrefs/PlayerPrefsController.h"
#include "engine/data/Assets.h"
#include "engine/scene/Template.h"
#include "game/SaveData/UserDeckBuildData.h"
#include "game/SaveData/UserProfileData.h"
#include "game/SaveData/UserStatsData.h"
#include "match/Campaign/CampaignManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/HeadlessMatch.h"

namespace fuzz {
namespace {

using test::EngineTest;
using Fields = std::vector<std::string>;

void Check(bool holds, const char* promise) {
    if (!holds) throw std::logic_error(promise);
}

/// Null when the text is refused.
template <class T>
std::shared_ptr<T> TryRead(std::string_view text) {
    const auto read = RecordType::Deserialize(RecordType::Of<T>(), DataManager::GetTypeKey<T>(), std::string(text));
    try {
        // Await passes on the failure of the read. One kind of exception means a refusal; any
        // other escapes to the caller as a finding.
        return std::static_pointer_cast<T>(EngineTest::Await(read));
    } catch (const UnreadableRecordException&) {
        return nullptr;
    }
}

template <class T>
void CheckSurvivesASave(const T& record) {
    const RecordType type = RecordType::Of<T>();
    const std::string saved = type.Serialize(record).Result();
    const std::shared_ptr<T> again = TryRead<T>(saved);
    // Compares the two saved texts and not the input, which may spell the same record differently.
    Check(again && type.Serialize(*again).Result() == saved, "A record that was saved reads back the same");
}

template <class T>
bool ReadRecord(std::string_view bytes) {
    const std::shared_ptr<T> record = TryRead<T>(bytes);
    if (record) CheckSurvivesASave(*record);
    return record != nullptr;
}

/// Its numbers index the shipped chapters and pools, so reading it includes playing on.
bool ReadCampaign(std::string_view bytes) {
    const auto record = TryRead<CampaignData>(bytes);
    if (!record) return false;
    CheckSurvivesASave(*record);

    const int errors = engine::Log::ErrorCount();
    // Saved first, because the campaign manager created next loads its data from there.
    EngineTest::Await(DataManager::Save(record));
    engine::Object& object = engine::Instantiate(engine::Assets::Load<engine::Template>("fuzz/campaign-manager"));
    CampaignManager& campaign = *CampaignManager::Instance;
    // Loading takes some steps, and the loop below needs the data.
    EngineTest::StepUntil([&] { return campaign.SavedCampaignData() != nullptr; });
    // A win, a defeat and another win, with the stage checked before each match. What the last one
    // leads to is covered by the error count at the end.
    for (const MatchWinner winner : {MatchWinner::Player, MatchWinner::Rival, MatchWinner::Player}) {
        Check(campaign.GetCurrentStageSettings().Bot != nullptr, "The current stage has a rival");
        Check(
            campaign.GetStageIndex(record->FinishedMatches) == StageIndex{record->CurrentChapter, record->CurrentStage},
            "The count of wins names the current stage");
        campaign.OnMatchEnd(winner);
    }
    object.DestroyNow();
    // Or a save that is still under way would put this record back in the cache during the next input.
    EngineTest::Await(DataManager::Save(record));
    // Errors that are merely logged would otherwise pass unnoticed.
    Check(engine::Log::ErrorCount() == errors, "A campaign that was read goes on without an error");
    return true;
}

std::string Quoted(const Fields& record) {
    std::string line;
    for (const std::string& field : record) {
        line += '"';
        // A quote inside a field is doubled, so a"b becomes "a""b" followed by a comma.
        for (const char byte : field) line.append(byte == '"' ? 2 : 1, byte);
        line += "\",";
    }
    return line;
}

bool ReadTable(std::string_view bytes) {
    using Localize::CsvReader;
    CsvReader reader(bytes);
    std::size_t count = 0;
    while (const std::optional<Fields> record = reader.ReadCsv()) {
        // Also ends the loop if the reader kept answering records without moving on.
        Check(++count <= bytes.size(), "Every record uses up a byte");
        Check(!record->empty(), "Every record has a key");
        // Where a quoted "\" ends and a stray "n" follows, the field holds what no table can spell.
        const std::string line = Quoted(*record);
        Check(line.find("\\n") != std::string::npos || CsvReader(line).ReadCsv() == record,
              "A record written with quotes reads back the same");
        // Any text of a table may be used as a pattern, so formatting it must not throw, whatever
        // placeholders it holds.
        for (const std::string& text : *record) Localize::TextLocalization::Format(text, 1, "two");
    }
    return count > 0;
}

}  // namespace

Target Prepare(std::string_view name) {
    test::HeadlessMatch::SetUpProcess();
    engine::Worker::SetLockstep(true);
    // Drops the messages that broken input causes; ReadCampaign goes by the count of errors
    // instead.
    engine::Log::SetSink([](engine::Log::Level, std::string_view) {});
    DataManager::InitializeDataManager(std::make_shared<PlayerPrefsController>());

    const std::map<std::string_view, Target> targets{
        {"profile", &ReadRecord<UserProfileData>},
        {"stats", &ReadRecord<UserStatsData>},
        {"decks", &ReadRecord<UserDeckBuildData>},
        {"campaign", &ReadCampaign},
        {"table", &ReadTable},
    };
    // An unknown name throws std::out_of_range.
    return targets.at(name);
}

}  // namespace fuzz
