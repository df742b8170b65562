#pragma once

namespace Kestrin {

/// Makes the library's components and assets known to data.
void RegisterTypes();

}  // namespace Kestrin
