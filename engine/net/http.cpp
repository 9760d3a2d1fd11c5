/*
 * Runs HTTP transfers on libcurl's multi interface, driven by one poll in each frame's input
 * phase. Get and Post hand a URL to the Client, which keeps a Transfer for it and returns a shared
 * Response. The transfer holds that response weakly, so the caller's copies decide how long it
 * lives. Poll drops abandoned transfers, moves the others on and fills in the response of each
 * that ends.
 */
#include "engine/net/http.hpp"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <list>
#include <optional>

#include "engine/core/application.hpp"
#include "engine/text/format.hpp"

namespace Engine::Http {
namespace {

constexpr const char* Protocols = "http,https";
constexpr long MostRedirects = 8;
constexpr long ConnectSeconds = 20;
constexpr long TransferSeconds = 120;
// 16 MiB, or 16,777,216 bytes.
constexpr std::size_t LargestBody = 16 << 20;

struct Transfer {
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{curl_easy_init(), &curl_easy_cleanup};
    std::weak_ptr<Response> response;
    std::string received;
};

// Returning fewer bytes than were given makes libcurl stop with CURLE_WRITE_ERROR, which ErrorOf
// reports as an answer that is too large. The unnamed size is 1 by libcurl's contract, so count is
// in bytes.
std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* target) {
    auto& received = *static_cast<std::string*>(target);
    if (received.size() + count > LargestBody) return 0;
    received.append(bytes, count);
    return count;
}

// Libcurl copies the strings given here, but keeps the bare address of `received`. The transfer
// must therefore be in its final place before this call.
void Configure(Transfer& transfer, const std::string& url, const std::optional<std::string>& postedBody) {
    CURL* handle = transfer.handle.get();
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, Protocols);
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, Protocols);
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, MostRedirects);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, ConnectSeconds);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, TransferSeconds);
    // Keeps libcurl from using signals for its timeouts, which does not go well with several
    // threads.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer.received);
    // Setting the fields also makes the request a POST. The copying option is needed because
    // Post's body is gone before the transfer runs.
    if (postedBody) curl_easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, postedBody->c_str());
}

std::string ErrorOf(const Transfer& transfer, CURLcode result) {
    if (result == CURLE_WRITE_ERROR) return "The answer is too large";
    if (result != CURLE_OK) return curl_easy_strerror(result);
    long status = 0;
    curl_easy_getinfo(transfer.handle.get(), CURLINFO_RESPONSE_CODE, &status);
    // Integer division keeps the first digit: 204 gives 2 and passes, 404 gives 4 and becomes an
    // error.
    return status / 100 == 2 ? "" : fmt::format("HTTP status {}", status);
}

std::string Escaped(const std::string& text) {
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())), &curl_free);
    return escaped ? escaped.get() : "";
}

class Client final : public Tracked {
public:
    Client() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
        Application::Current().On(Phase::Input).Add(this, &Client::Poll);
    }

    ~Client() override {
        // The handles must leave the multi handle before either is cleaned up. The list itself is
        // destroyed only after this body, which would be too late.
        DropIf([](const Transfer&) { return true; });
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }

    Request Send(const std::string& url, const std::optional<std::string>& postedBody) {
        const auto response = std::make_shared<Response>();
        Transfer& transfer = transfers.emplace_back();
        transfer.response = response;
        Configure(transfer, url, postedBody);
        // A transfer that cannot start is reported at once through a finished response, and Poll
        // never sees it.
        if (const CURLMcode result = curl_multi_add_handle(multi, transfer.handle.get()); result != CURLM_OK) {
            *response = {.isDone = true, .error = curl_multi_strerror(result)};
            transfers.pop_back();
        }
        return response;
    }

private:
    void Poll() {
        // Comes first, so that Finish still finds a response to write to.
        DropIf([](const Transfer& transfer) { return transfer.response.expired(); });
        if (transfers.empty()) return;
        int count = 0;
        curl_multi_perform(multi, &count);
        while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
            if (message->msg == CURLMSG_DONE) Finish(message->easy_handle, message->data.result);
        }
    }

    // Both values are taken out of the message beforehand, because removing the handle makes the
    // message invalid.
    void Finish(CURL* handle, CURLcode result) {
        const auto isIt = [handle](const Transfer& transfer) { return transfer.handle.get() == handle; };
        Transfer& transfer = *std::ranges::find_if(transfers, isIt);
        *transfer.response.lock() = {true, ErrorOf(transfer, result), std::move(transfer.received)};
        DropIf(isIt);
    }

    void DropIf(const auto& isOver) {
        transfers.remove_if([&](const Transfer& transfer) {
            if (!isOver(transfer)) return false;
            // Detaches the handle while it still exists; the list destroys the transfer once this
            // returns true.
            curl_multi_remove_handle(multi, transfer.handle.get());
            return true;
        });
    }

    CURLM* multi = nullptr;
    // A list, because the library keeps addresses inside each.
    std::list<Transfer> transfers;
};

}  // namespace

Request Get(const std::string& url) { return Service<Client>().Send(url, std::nullopt); }

Request Post(const std::string& url, const Form& form) {
    std::string body;
    for (const auto& [name, value] : form) {
        // The fields a=1 and b="x y" become a=1&b=x%20y. Escaping keeps an & or = inside a value
        // from being read as a separator.
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", Escaped(name), Escaped(value));
    }
    return Service<Client>().Send(url, body);
}

Wait WaitFor(Request request) {
    // The captured copy keeps the request alive, so waiting for it is enough to prevent its
    // cancellation.
    auto isDone = [request] { return request->isDone; };
    return WaitUntil(isDone);
}

std::string AddressOf(std::string_view host, std::string_view path) {
    constexpr std::string_view Loopback = "127.0.0.1:";
    const bool isLoopback = host.starts_with(Loopback) && ParseInt(host.substr(Loopback.size()));
    return fmt::format("{}://{}{}", isLoopback ? "http" : "https", host, path);
}

}  // namespace Engine::Http
