#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "engine/base/Guid.h"
#include "engine/scene/Behaviour.h"
#include "match/Cards/CardList.h"

class DeckScriptable;

/// The registry of every kind of card, and the colours of the card types.
class CardsDatabase final : public engine::Behaviour {
public:
    static constexpr std::string_view CARDS_DATABASE_RESOURCE_PATH = "CardsDatabase";

    static inline engine::Color HypeOnlyCardColor = engine::Color::Clear();
    static inline engine::Color BuffCardColor = engine::Color::Clear();
    static inline engine::Color DebuffCardColor = engine::Color::Clear();
    static inline engine::Color BlockingCardColor = engine::Color::Clear();
    static inline engine::Color SpecialCardColor = engine::Color::Clear();

    static void Describe(engine::Type<CardsDatabase>& type);

    /// Loads the registry the first time it is called. Throws when the resource is missing or lists a kind twice.
    static void InitializeCardsDatabase();
    // Not called by the game; kept on purpose.
    static bool IsInitialized() { return _isInitialized; }
    /// The authored cards by base identifier. Loads the registry on first use.
    static const std::map<engine::Guid, CardPtr>& cardsByGUID();

private:
    void Publish() const;

    static inline bool _isInitialized = false;
    static inline std::map<engine::Guid, CardPtr> _cardsByGUID;

    engine::Color _hypeOnlyCardColor;
    engine::Color _buffCardColor;
    engine::Color _debuffCardColor;
    engine::Color _blockingCardColor;
    engine::Color _specialCardColor;
    std::shared_ptr<DeckScriptable> _allCardsDeck;
};
