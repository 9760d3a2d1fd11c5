#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/coroutine.hpp"

// Requests over http and https, and nothing else also after a redirect. Certificates are verified. A request moves on
// at the start of each frame and never blocks; until the first one is made, nothing here costs anything.
namespace Engine::Http {

struct Response {
    bool isDone = false;
    // Empty after a success. A status other than 2xx is an error. It never names the host.
    std::string error;
    std::string body;
};

// Dropping the last copy cancels it.
using Request = std::shared_ptr<const Response>;
using Form = std::vector<std::pair<std::string, std::string>>;

Request Get(const std::string& url);
// URL-encoded, with the fields in their order.
Request Post(const std::string& url, const Form& form);

Wait WaitFor(Request request);

// An https address, except for a host such as "127.0.0.1:8080": no certificate is issued for the loopback address.
std::string AddressOf(std::string_view host, std::string_view path);

}  // namespace Engine::Http
