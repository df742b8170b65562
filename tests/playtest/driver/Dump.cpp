/*
 * Writes what `Sight` counts as visible UI as one JSON object a line, then flushes so that a
 * reader on a pipe gets the whole dump.
 */
#include "tests/playtest/driver/Dump.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <ostream>

#include "engine/text/Label.h"
#include "tests/playtest/driver/Sight.h"

namespace playtest {

void Dump(std::ostream& output) {
    using std::lround;
    for (engine::Object* object : Sight::VisibleUi()) {
        const engine::Rect area = Sight::AreaOf(*object);
        const auto* label = object->Get<engine::Label>();
        // A label that is not visible is reported with empty text and as not overflowing.
        const bool hasText = label && label->IsVisible();
        const nlohmann::ordered_json line{
            {"path", object->Path()},
            {"rect", {lround(area.min.x), lround(area.min.y), lround(area.Width()), lround(area.Height())}},
            {"text", hasText ? label->Text() : ""},
            {"pressable", Sight::IsPressable(*object)},
            {"overflows", hasText && label->Overflows()}};
        // Invalid UTF-8 is replaced, where the default handler would throw. An indent of -1 keeps
        // the object on one line.
        output << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    }
    output.flush();
}

}  // namespace playtest
