#pragma once

#include <string>
#include <string_view>

namespace Kavo::Extensions::UriExtension {

// The relative reference that leads from one absolute address to the path of another, or `toUri` itself when they
// differ in scheme, host or port. Throws std::invalid_argument for an empty `toUri` and std::logic_error for an
// address that is not absolute.
std::string MakeRelativeUriNet(std::string_view fromUri, std::string_view toUri);

}  // namespace Kavo::Extensions::UriExtension
