#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "match/Cards/CardList.h"

namespace engine {
class Animator;
class CanvasGroup;
class Graphic;
class Image;
class Label;
class Material;
class Sprite;
class TextStyle;
}  // namespace engine

/// The view of one card: its art, its texts, and its numbers with their buff and debuff marks.
class CardDisplay final : public engine::Behaviour {
public:
    static void Describe(engine::Type<CardDisplay>& type);

    /// Without a card it hides the view.
    void DisplayCard(CardPtr card);
    /// `CurrentCard` stays as it is.
    void HideCard();
    const CardPtr& CurrentCard() const { return _currentCard; }
    /// Whether the card shown has the instance identifier of `card`.
    bool Shows(const CardPtr& card) const;
    /// The first of `views` that shows it, if any does.
    static engine::Ref<CardDisplay> Find(const std::vector<engine::Ref<CardDisplay>>& views, const CardPtr& card);

    /// Scales the selection border and fades it in while the card's other groups fade out, or the reverse.
    void SetBorder(float targetSize, float time, bool isReseting);
    /// The border's scale at rest.
    float GetBorderSizeX() const { return _baseXScale; }
    /// Tints the whole card.
    void SetCardColor(engine::Color color);

    // The numbers as this view shows them. They need a card.
    int Score() const;
    int EnergyCost() const;
    bool ShowScoreBuff() const;
    bool ShowEnergyBuff() const;

    // The description flag when it is closed.
    engine::Color ClearDescriptionColor() const;
    engine::Vec2 HideSizeFlagDescriptor() const;

    /// Opens and closes the description flag with the triggers "Show" and "Hide".
    const engine::Ref<engine::Animator>& Animator() const { return _animator; }
    // Not called by the game; kept on purpose.
    engine::Transform& RectTransform() const { return Owner(); }

    /// The deck builder's mark for a view in its deck list.
    bool IsInDeck() const { return isInDeck; }
    void SetIsInDeck(bool value) { isInDeck = value; }

private:
    /// How a number differs from its base value, for the card's owner.
    enum class Change { None, Buffed, Debuffed };

    static bool IsLowSpecDevice();
    static Change ChangeOf(bool isBuffed, bool isDebuffed);

    void OnCreate() override;
    void OnStart() override;

    void SetupArt();
    void SetupTexts();
    void SetupScore();
    void SetupEnergy();
    void MarkNumber(engine::Label& number, engine::Image& outline, Change change,
                    const std::shared_ptr<engine::TextStyle>& startingPreset) const;

    engine::Ref<engine::Animator> _animator;
    std::shared_ptr<engine::Sprite> _defaultCard;
    std::shared_ptr<engine::Material> _defaultMaterial;
    std::shared_ptr<engine::Material> _borderAnimatedMaterial;
    std::vector<engine::Ref<engine::Label>> _names;
    engine::Ref<engine::Label> _scoreText;
    engine::Ref<engine::Label> _energyText;
    engine::Ref<engine::Label> _description;
    engine::Ref<engine::Object> _descriptionFlag;
    bool _hideFlagAtStart = false;
    bool _allowShaders = true;
    engine::Ref<engine::Image> _card;
    engine::Ref<engine::Image> _cardBorder;
    /// The border's picture for each `CardType`, in that order.
    std::vector<std::shared_ptr<engine::Sprite>> _typeFrames;
    engine::Ref<engine::Image> _scoreOutline;
    engine::Ref<engine::Image> _energyOutline;
    engine::Ref<engine::Object> _energyContainer;
    engine::Ref<engine::Image> _borderFilled;
    /// Shows the base values, without marks.
    bool _blockBuffs = false;
    engine::Color _buffColor;
    engine::Color _debuffColor;
    std::shared_ptr<engine::TextStyle> startingScorePreset;
    std::shared_ptr<engine::TextStyle> startingEnergyPreset;
    bool setMaterialsPreset = false;
    std::shared_ptr<engine::TextStyle> _buffPreset;
    std::shared_ptr<engine::TextStyle> _debuffPreset;

    bool _isDisplayingCard = false;
    CardPtr _currentCard;
    std::vector<engine::Ref<engine::Graphic>> graphicComponents;
    std::vector<engine::Ref<engine::CanvasGroup>> _canvasGroups;
    engine::Ref<engine::CanvasGroup> _borderCanvasGroup;
    /// Known before `OnCreate`, since a view may be given its card before it is first switched on.
    bool _isLowSpecDevice = IsLowSpecDevice();
    bool isInDeck = false;
    float _baseXScale = 0;
};
