#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

class ChapterSettings;

/// The badge and name of a chapter, over its first stage.
class CampaignChapterShield final : public engine::Behaviour {
public:
    static void Describe(engine::Type<CampaignChapterShield>& type);

    void SetInfo(const ChapterSettings& chapter);

private:
    engine::Ref<engine::Image> _shieldsImage;
    engine::Ref<engine::Image> _glowVfx;
    engine::Ref<engine::Label> _leagueNameText;
};
