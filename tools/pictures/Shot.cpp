/*
 * Binds the names used in a shot list's data to the members of the shots, with the fields that
 * must be given and the ranges that numbers must keep, so that a list can be loaded as an asset.
 */
#include "tools/pictures/Shot.h"

#include "engine/animation/AnimationClip.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Template.h"

void Shot::Describe(engine::Type<Shot>& type) {
    type.Field("sprite", &Shot::sprite).Required();
    type.Field("size", &Shot::size).Min(16).Max(2048);
    type.Field("backdrop", &Shot::backdrop);
    type.Field("roundBottom", &Shot::roundBottom);
    type.Field("body", &Shot::body).Required();
    type.Field("clip", &Shot::clip).Required();
    type.Field("time", &Shot::time).Min(0);
    type.Field("show", &Shot::show);
    type.Field("hide", &Shot::hide);
    type.Field("particles", &Shot::particles);
    type.Field("turn", &Shot::turn);
    type.Field("tilt", &Shot::tilt).Min(-89).Max(89);
    type.Field("roll", &Shot::roll);
    // The framing divides by the distance, so it must stay clear of 0.
    type.Field("distance", &Shot::distance).Min(1);
    type.Field("aim", &Shot::aim);
    type.Field("span", &Shot::span).Min(0.1f);
    type.Field("margin", &Shot::margin);
}

void ShotList::Describe(engine::Type<ShotList>& type) {
    type.Items("Shot", &ShotList::shots);
}
