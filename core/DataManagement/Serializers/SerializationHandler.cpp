/*
 * Reports a request for a stored form that has no serializer.
 */
#include "core/DataManagement/Serializers/SerializationHandler.h"

#include <fmt/core.h>

#include "core/Exceptions.h"
#include "engine/base/Names.h"

void SerializationHandler::ThrowNoSerializer(const std::type_info& record, const std::type_info& form) {
    // Placeholder {1} appears twice, so the sentence after the brackets names the stored form.
    throw ArgumentException(fmt::format("[DataSerializers/GetSerializer<{0}, {1}>] No serializer for type {1} found.",
                                        engine::NameOf(record), engine::NameOf(form)));
}
