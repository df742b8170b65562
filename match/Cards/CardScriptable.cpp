/*
 * Derives a card's cost and score from authored bases and four separate modifier totals, and makes
 * the copies that are played. Changes to a modifier go through SetModifier, which stores the
 * total, logs it and raises the event, while cost and score are worked out anew at each call. The
 * base identifier is kept as text for data and parsed on demand.
 */
#include "match/Cards/CardScriptable.h"

#include <algorithm>
#include <cctype>

#include "core/Localize/TextLocalization.h"
#include "engine/animation/AnimationClip.h"
#include "engine/base/Log.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"
#include "match/Cards/CardEffects/CardEffect.h"
#include "match/Flow/Arithmetic.h"
#include "match/Flow/CopyForPlay.h"

using enum CardVariableAttributes;
using enum CardModifyType;
using Localize::TextLocalization;

namespace {

// CreateCopy and hasEffects both walk this table. An effect slot missing here would get no effect
// of its own in a copy and would not count as an effect.
constexpr CardScriptable::EffectSlot kEffectSlots[] = {
    &CardScriptable::onResolution,          &CardScriptable::onPlacement,  &CardScriptable::onTurnStart,
    &CardScriptable::onTurnResolutionStart, &CardScriptable::onMatchStart,
};

// Needs only the less-than operator, so it serves numbers, enums, strings and identifiers alike.
template <class T>
int Compare(const T& x, const T& y) {
    return x < y ? -1 : y < x ? 1 : 0;
}

std::string UpperCase(std::string text) {
    // std::toupper is undefined for negative values other than EOF, and a plain char may be
    // negative, hence the cast to unsigned char.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

// The instance identifier and the parsed base identifier are not fields, because both are set
// while the program runs.
void CardScriptable::Describe(engine::Type<CardScriptable>& type) {
    type.Field("_baseID", &CardScriptable::_baseID);
    type.Field("cardName", &CardScriptable::cardName);
    type.Field("image", &CardScriptable::image);
    type.Field("material", &CardScriptable::material);
    type.Field("energyBase", &CardScriptable::energyBase);
    type.Field("scoreBase", &CardScriptable::scoreBase);
    type.Field("type", &CardScriptable::type);
    type.Field("animation", &CardScriptable::animation);
    type.Field("description", &CardScriptable::description);
    type.Field("descriptionValues", &CardScriptable::descriptionValues);
    type.Field("onResolution", &CardScriptable::onResolution);
    type.Field("onPlacement", &CardScriptable::onPlacement);
    type.Field("onTurnStart", &CardScriptable::onTurnStart);
    type.Field("onTurnResolutionStart", &CardScriptable::onTurnResolutionStart);
    type.Field("onMatchStart", &CardScriptable::onMatchStart);
    type.Field("_scoreBuff", &CardScriptable::_scoreBuff);
    type.Field("_scoreDebuff", &CardScriptable::_scoreDebuff);
    type.Field("_energyBuff", &CardScriptable::_energyBuff);
    type.Field("_energyDebuff", &CardScriptable::_energyDebuff);
}

const engine::Guid& CardScriptable::baseID() const {
    // Parsed once and then cached, so a new identifier must go through setBaseID, which updates
    // text and cache together. If parsing throws, the cache stays empty and the next call parses
    // again.
    if (!_baseIDInternal) _baseIDInternal = engine::Guid::Parse(_baseID);
    return *_baseIDInternal;
}

void CardScriptable::setBaseID(const engine::Guid& id) {
    _baseIDInternal = id;
    _baseID = id.ToString();
}

CardPtr CardScriptable::CreateCopy() const {
    CardPtr copy = CopyForPlay(*this);
    copy->setBaseID(baseID());
    copy->instanceID = engine::Guid::New();
    // Effects keep state of their own, such as the card that WaitForItEffect has buffed, so two
    // cards must not share one effect object.
    for (const EffectSlot slot : kEffectSlots) {
        if (this->*slot) (*copy).*slot = CopyForPlay(*(this->*slot));
    }
    return copy;
}

std::string CardScriptable::CardName() const {
    return TextLocalization::Localize(cardName);
}

std::string CardScriptable::Description() const {
    std::string text = TextLocalization::Localize(description);
    switch (descriptionValues.size()) {
        case 0: return text;
        case 1: return TextLocalization::Format(text, descriptionValues[0]);
        case 2: return TextLocalization::Format(text, descriptionValues[0], descriptionValues[1]);
        // Three or more values are not formatted: the error is logged and the card shows this
        // word.
        default: engine::Log::Error("Refactor this code if more than 2 description values"); return "ERROR";
    }
}

int CardScriptable::energyCost() const {
    return std::max(0, rawEnergyCost());
}

// A debuff raises the cost and a buff lowers it. Base 3 with debuff 1 and buff 6 gives -2 here and
// 0 from energyCost. The sum is taken in 64 bits so that it cannot overflow before it is brought
// back to an int.
int CardScriptable::rawEnergyCost() const {
    return Saturated(std::int64_t{energyBase} + _energyDebuff - _energyBuff);
}

// The signs are the reverse of those for cost: base 4 with buff 3 and debuff 9 gives -2, which is
// raised to 0.
int CardScriptable::score() const {
    return std::max(0, Saturated(std::int64_t{scoreBase} + _scoreBuff - _scoreDebuff));
}

void CardScriptable::setScoreBuff(int value) {
    SetModifier(Score, Buff, value);
}

void CardScriptable::setScoreDebuff(int value) {
    SetModifier(Score, Debuff, value);
}

void CardScriptable::setEnergyBuff(int value) {
    SetModifier(Energy, Buff, value);
}

void CardScriptable::setEnergyDebuff(int value) {
    SetModifier(Energy, Debuff, value);
}

// Buffs and debuffs add up in separate totals and are not set off against each other until cost or
// score is read.
void CardScriptable::AddModifier(CardVariableAttributes attribute, CardModifyType kind, int amount) {
    SetModifier(attribute, kind, Sum(Modifier(attribute, kind), amount));
}

void CardScriptable::RemoveModifier(CardVariableAttributes attribute, CardModifyType kind, int amount) {
    SetModifier(attribute, kind, Difference(Modifier(attribute, kind), amount));
}

// Raises two events, one for score and one for energy, even if both buffs were already 0.
void CardScriptable::ClearBuffs() {
    setScoreBuff(0);
    setEnergyBuff(0);
}

void CardScriptable::ClearDebuffs() {
    setScoreDebuff(0);
    setEnergyDebuff(0);
}

bool CardScriptable::hasEffects() const {
    return std::ranges::any_of(kEffectSlots, [this](EffectSlot slot) { return this->*slot != nullptr; });
}

// Uses the authored cost, so modifiers do not move a card. The names compared are localization
// keys, not translated names, and keys that differ only in letter case count as equal.
int CardScriptable::CompareSemanticOrder(const CardScriptable& x, const CardScriptable& y) {
    if (x.energyBase != y.energyBase) return Compare(x.energyBase, y.energyBase);
    if (x.type != y.type) return Compare(x.type, y.type);
    return Compare(UpperCase(x.cardName), UpperCase(y.cardName));
}

int CardScriptable::CompareBase(const CardScriptable& x, const CardScriptable& y) {
    return Compare(x.baseID(), y.baseID());
}

int CardScriptable::CompareInstance(const CardScriptable& x, const CardScriptable& y) {
    return Compare(x.instanceID, y.instanceID);
}

// Returns a reference so that one lookup serves both reading and writing. Any attribute other than
// Score is taken as energy.
int& CardScriptable::Modifier(CardVariableAttributes attribute, CardModifyType kind) {
    if (attribute == Score) return kind == Buff ? _scoreBuff : _scoreDebuff;
    return kind == Buff ? _energyBuff : _energyDebuff;
}

void CardScriptable::SetModifier(CardVariableAttributes attribute, CardModifyType kind, int value) {
    // Stored before the event is raised, so that listeners already read the new cost or score.
    Modifier(attribute, kind) = value;
    engine::Log::Info("Card Modified: {0} - {1} {2} ({3}{4})", cardName, engine::EnumName(attribute),
                      engine::EnumName(kind), kind == Buff ? "+" : "-", value);
    // The value sent is the new total, not the change. Shared needs the card to be owned by a
    // shared_ptr.
    GameEvents::CardModified.Raise(Shared(), attribute, kind, value);
}
