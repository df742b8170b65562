/*
 * Throws the error for a result read too early, naming the result's type, on behalf of the
 * `DataCoroutine` templates.
 */
#include "core/Async/AsyncUtils.h"

#include "core/Exceptions.h"

void AsyncUtils::ThrowUnfinished(const std::type_info& type) {
    throw InvalidOperationException(
        fmt::format("[AsyncUtils/DataCoroutine] Trying to read resulting data of Type {} from unfinished Coroutine.\n"
                    "Please ensure to \"yield return <thisObj>.coroutine\" before reading the result.",
                    engine::NameOf(type)));
}
