#pragma once

namespace match {

/// Makes the components and assets of the match known to data.
void RegisterTypes();

}  // namespace match
