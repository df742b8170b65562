/*
 * Shows one card: its art, texts, score and energy cost, with marks on numbers that differ from
 * the card's base. DisplayCard stores the card and then refills each part from it, while a change
 * of language refills the texts alone. The number styles found on the first fill are kept, so that
 * a view reused for another card can drop an earlier mark. Views are matched to cards by instance
 * ID.
 */
#include "match/UI/Cards/CardDisplay.h"

#include "core/Localize/TextLocalization.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"
#include "engine/platform/Device.h"
#include "engine/text/Label.h"
#include "engine/text/TextStyle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/drawing/Image.h"
#include "match/Cards/CardScriptable.h"
#include "match/Flow/MatchManager.h"

using engine::Color;
using engine::Tween;

namespace {

constexpr int kLowSpecMegabytes = 2048;

}  // namespace

void CardDisplay::Describe(engine::Type<CardDisplay>& type) {
    type.Field("_animator", &CardDisplay::_animator);
    type.Field("_defaultCard", &CardDisplay::_defaultCard);
    type.Field("_defaultMaterial", &CardDisplay::_defaultMaterial);
    type.Field("_borderAnimatedMaterial", &CardDisplay::_borderAnimatedMaterial);
    type.Field("_names", &CardDisplay::_names);
    type.Field("_scoreText", &CardDisplay::_scoreText);
    type.Field("_energyText", &CardDisplay::_energyText);
    type.Field("_description", &CardDisplay::_description);
    type.Field("_descriptionFlag", &CardDisplay::_descriptionFlag);
    type.Field("_hideFlagAtStart", &CardDisplay::_hideFlagAtStart);
    type.Field("_allowShaders", &CardDisplay::_allowShaders);
    type.Field("_card", &CardDisplay::_card).Required();
    type.Field("_cardBorder", &CardDisplay::_cardBorder).Required();
    type.Field("_typeFrames", &CardDisplay::_typeFrames);
    type.Field("_scoreOutline", &CardDisplay::_scoreOutline);
    type.Field("_energyOutline", &CardDisplay::_energyOutline);
    type.Field("_energyContainer", &CardDisplay::_energyContainer);
    type.Field("_borderFilled", &CardDisplay::_borderFilled);
    type.Field("_blockBuffs", &CardDisplay::_blockBuffs);
    type.Field("_buffColor", &CardDisplay::_buffColor);
    type.Field("_debuffColor", &CardDisplay::_debuffColor);
    type.Field("_buffPreset", &CardDisplay::_buffPreset);
    type.Field("_debuffPreset", &CardDisplay::_debuffPreset);
}

bool CardDisplay::IsLowSpecDevice() {
    // The limit itself counts as low: 2048 is low-spec, 2049 is not.
    return engine::Device::MemoryMegabytes() <= kLowSpecMegabytes;
}

void CardDisplay::OnCreate() {
    // Both lists are taken once, so children added later are not tinted or faded with the rest.
    graphicComponents = Owner().GetAllInChildren<engine::Graphic>();
    _canvasGroups = Owner().GetAllInChildren<engine::CanvasGroup>();
    // Remembered so that SetBorder can tell the border's group from the others. It stays null
    // without a filled border.
    if (_borderFilled) _borderCanvasGroup = _borderFilled->Owner().Get<engine::CanvasGroup>();
    if (_allowShaders && !_isLowSpecDevice) _cardBorder->material = _borderAnimatedMaterial;

    Localize::TextLocalization::OnLocalize.Add(this, &CardDisplay::SetupTexts);
    // The language may have changed since a view that was never shown got its card.
    if (_currentCard) SetupTexts();
}

void CardDisplay::OnStart() {
    // A view that got its card before this point stays visible; the others wait hidden for
    // DisplayCard.
    if (!_isDisplayingCard) HideCard();
    if (_borderFilled) _baseXScale = _borderFilled->Owner().scale.x;
}

// A null card clears the view and hides it. Otherwise the parts are filled before the view is
// switched on.
void CardDisplay::DisplayCard(CardPtr card) {
    _currentCard = std::move(card);
    if (!_currentCard) {
        HideCard();
        return;
    }

    SetupArt();
    // The texts must come before the score and energy, because SetupTexts saves the starting
    // styles that those two may replace.
    SetupTexts();
    SetupScore();
    SetupEnergy();
    if (_hideFlagAtStart) {
        // The description starts transparent and its flag has no width, ready to be revealed
        // later.
        if (_description) _description->color = ClearDescriptionColor();
        if (_descriptionFlag) _descriptionFlag->size = HideSizeFlagDescriptor();
    }
    Owner().SetActive(true);
    _isDisplayingCard = true;
}

// The card is kept, so Shows still matches a hidden view to the card it last displayed.
void CardDisplay::HideCard() {
    Owner().SetActive(false);
    _isDisplayingCard = false;
}

bool CardDisplay::Shows(const CardPtr& card) const {
    // Compares IDs and not pointers, so another object with the same instanceID matches too. Null
    // on either side never matches.
    return card && _currentCard && _currentCard->instanceID == card->instanceID;
}

engine::Ref<CardDisplay> CardDisplay::Find(const std::vector<engine::Ref<CardDisplay>>& views, const CardPtr& card) {
    for (const auto& view : views) {
        // Empty entries are skipped and the first match wins. A null card finds nothing.
        if (view && view->Shows(card)) return view;
    }
    return nullptr;
}

void CardDisplay::SetBorder(float targetSize, float time, bool isReseting) {
    for (const auto& group : _canvasGroups) {
        const bool isBorder = group == _borderCanvasGroup;
        // Normally the border fades in and every other group fades out; resetting swaps the two.
        // For the border with isReseting false, true != false gives 1.
        Tween::Alpha(*group, isBorder != isReseting ? 1 : 0, time);
    }
    if (!_borderFilled) return;
    engine::Object& border = _borderFilled->Owner();
    // Only x and y grow to the target; z keeps its present scale.
    Tween::Scale(border, {targetSize, targetSize, border.scale.z}, time);
}

void CardDisplay::SetCardColor(Color color) {
    // This replaces the alpha as well as the tint of each graphic.
    for (const auto& graphic : graphicComponents) graphic->color = color;
}

int CardDisplay::Score() const {
    // Needs a current card, like the three methods below. With buffs blocked the view shows the
    // base value, whatever has changed in play.
    return _blockBuffs ? _currentCard->scoreBase : _currentCard->score();
}

int CardDisplay::EnergyCost() const {
    return _blockBuffs ? _currentCard->energyBase : _currentCard->energyCost();
}

bool CardDisplay::ShowScoreBuff() const {
    return !_blockBuffs && _currentCard->isScoreModified();
}

bool CardDisplay::ShowEnergyBuff() const {
    return !_blockBuffs && _currentCard->isEnergyModified();
}

Color CardDisplay::ClearDescriptionColor() const {
    return _description->color.WithAlpha(0);
}

engine::Vec2 CardDisplay::HideSizeFlagDescriptor() const {
    // Only the width collapses; the height is kept for when the flag opens again.
    return {0, _descriptionFlag->size.y};
}

void CardDisplay::SetupArt() {
    const CardScriptable& card = *_currentCard;
    _card->sprite = card.image ? card.image : _defaultCard;
    // The card's own material needs both the view's permission and a device that is not low-spec;
    // otherwise the default replaces it, which also clears the material of an earlier card.
    _card->material = card.material && _allowShaders && !_isLowSpecDevice ? card.material : _defaultMaterial;

    const auto frame = static_cast<std::size_t>(card.type);
    // The card type is the index into the frames. With three frames, a type of value 3 leaves the
    // border's sprite as it was.
    if (frame < _typeFrames.size()) _cardBorder->sprite = _typeFrames[frame];
}

// Also runs on a change of language, so it must cope with having no card, and then empties the
// texts.
void CardDisplay::SetupTexts() {
    for (const auto& name : _names) {
        if (name) name->SetText(_currentCard ? _currentCard->CardName() : "");
    }
    // Saved once only: on a later run the labels may already carry a buff or debuff style, which
    // would then pass for the starting one.
    if (!setMaterialsPreset) {
        if (_scoreText) startingScorePreset = _scoreText->Style();
        if (_energyText) startingEnergyPreset = _energyText->Style();
        setMaterialsPreset = true;
    }
    if (_description) _description->SetText(_currentCard ? _currentCard->Description() : "");
}

void CardDisplay::SetupScore() {
    if (!_scoreText) return;
    _scoreText->SetText(std::to_string(Score()));

    if (!_scoreOutline) return;
    _scoreOutline->Owner().SetActive(ShowScoreBuff());
    const Change change = ChangeOf(_currentCard->isScoreBuffed(), _currentCard->isScoreDebuffed());
    MarkNumber(*_scoreText, *_scoreOutline, change, startingScorePreset);
}

void CardDisplay::SetupEnergy() {
    if (!_energyContainer || !_energyText) return;
    _energyText->SetText(std::to_string(EnergyCost()));
    // Outside a match there is no MatchManager, so the settings are not read and the energy stays
    // visible.
    _energyContainer->SetActive(!MatchManager::HasInstance() || !MatchManager::MatchSettings().hideEnergy);

    if (!_energyOutline) return;
    _energyOutline->Owner().SetActive(ShowEnergyBuff());
    const Change change = ChangeOf(_currentCard->isEnergyBuffed(), _currentCard->isEnergyDebuffed());
    MarkNumber(*_energyText, *_energyOutline, change, startingEnergyPreset);
}

CardDisplay::Change CardDisplay::ChangeOf(bool isBuffed, bool isDebuffed) {
    // A buff takes precedence if both flags are set.
    if (isBuffed) return Change::Buffed;
    return isDebuffed ? Change::Debuffed : Change::None;
}

void CardDisplay::MarkNumber(engine::Label& number, engine::Image& outline, Change change,
                             const std::shared_ptr<engine::TextStyle>& startingPreset) const {
    switch (change) {
        case Change::Buffed:
            number.SetStyle(_buffPreset);
            outline.color = _buffColor;
            break;
        case Change::Debuffed:
            number.SetStyle(_debuffPreset);
            outline.color = _debuffColor;
            break;
        case Change::None:
            // Restoring the saved style and white matters when the view is reused: the last card
            // may have left its marks.
            number.SetStyle(startingPreset);
            outline.color = Color::White();
            break;
    }
}
