/*
 * Answers the game's web requests from a thread of its own, and lets a test step the game until
 * they are done. That thread takes one connection at a time, reads a whole request, records it and
 * sends what is stored under its target. The test's thread stores answers and takes the records,
 * so one mutex guards both. An answer must be stored before its request comes, as it is looked up
 * just once.
 */
#include "tests/support/http_server.hpp"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

#include "engine/host/shell.hpp"
#include "tests/support/test_application.hpp"

namespace Testing {
namespace {

// The status may bring header lines of its own, as Redirect's does with its Location.
std::string AnswerText(std::string_view status, std::string_view body) {
    return fmt::format("HTTP/1.1 {}\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body);
}

// None until all of it has come.
std::optional<HttpServer::Request> ParseRequest(const std::string& text) {
    constexpr std::string_view LengthHeader = "Content-Length: ";
    const std::size_t headEnd = text.find("\r\n\r\n");
    if (headEnd == std::string::npos) return std::nullopt;
    const std::string body = text.substr(headEnd + 4);
    const std::size_t length = text.find(LengthHeader);
    // Without the header the search gives npos, which is not below headEnd, so the request is
    // whole once its head is. A match inside the body fails the same test.
    if (length < headEnd && body.size() < std::stoul(text.substr(length + LengthHeader.size()))) return std::nullopt;
    // In "POST /a?b=1 HTTP/1.1" the first space is at 4, so target is 5: the method is the 4
    // characters before that space, the target the 6 up to the next one at 11.
    const std::size_t target = text.find(' ') + 1;
    return {{text.substr(0, target - 1), text.substr(target, text.find(' ', target) - target), body}};
}

struct NetworkShell final : Engine::Shell {
    Engine::NetworkReachability Reachability() const override { return reachability; }

    Engine::NetworkReachability reachability{};
};

}  // namespace

HttpServer::HttpServer() : listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    setenv("no_proxy", "127.0.0.1", true);
    // The port stays zero, which lets the system pick a free one; getsockname then tells which.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* general = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(listener, general, size) || listen(listener, SOMAXCONN) || getsockname(listener, general, &size)) {
        throw std::runtime_error("Cannot listen on the loopback address");
    }
    port = ntohs(address.sin_port);
    thread = std::thread([this] {
        for (int connection; (connection = accept(listener, nullptr, nullptr)) >= 0; close(connection)) {
            Converse(connection);
        }
    });
}

HttpServer::~HttpServer() {
    // Makes the waiting accept fail, which ends the thread's loop. The descriptor is closed only
    // after the join, so that the thread cannot use a number already given to something else.
    shutdown(listener, SHUT_RDWR);
    thread.join();
    close(listener);
}

std::string HttpServer::Host() const { return fmt::format("127.0.0.1:{}", port); }

std::vector<HttpServer::Request> HttpServer::TakeRequests() {
    const std::lock_guard lock(mutex);
    return std::exchange(requests, {});
}

std::vector<std::string> HttpServer::TakeTargets() {
    std::vector<std::string> targets;
    for (const Request& request : TakeRequests()) targets.push_back(request.target);
    return targets;
}

void HttpServer::Answer(const std::string& target, std::string_view status, const std::string& body) {
    const std::lock_guard lock(mutex);
    answers[target] = AnswerText(status, body);
}

void HttpServer::Converse(int connection) {
    const timeval patience{.tv_sec = 5};
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    std::optional<Request> request;
    for (std::string text; !request; request = ParseRequest(text)) {
        char buffer[4096];
        const ssize_t count = recv(connection, buffer, sizeof buffer, 0);
        if (count <= 0) return;
        text.append(buffer, count);
    }
    std::unique_lock lock(mutex);
    // Recorded before the answer goes out, so a client that has its answer finds its request in
    // TakeRequests.
    requests.push_back(*request);
    const auto found = answers.find(request->target);
    const std::string answer = found != answers.end() ? found->second : AnswerText("404 Not Found", "");
    // The answer is a copy, so a slow client does not keep the mutex from the test.
    lock.unlock();
    send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
}

void RunUntilAnswered(const std::function<bool()>& isDone) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!isDone()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("The network did not answer");
        std::this_thread::sleep_for(100us);
        Engine::Application::Current().Step(TestApplication::FrameTime);
    }
}

void SetNetworkReachable(bool isReachable) {
    using enum Engine::NetworkReachability;
    Engine::Application& application = Engine::Application::Current();
    auto* shell = application.FindService<Engine::Shell>();
    // The first call puts a NetworkShell in place; later ones find it and change only its field.
    if (!dynamic_cast<NetworkShell*>(shell))
        shell = &application.Provide<Engine::Shell>(std::make_unique<NetworkShell>());
    static_cast<NetworkShell*>(shell)->reachability = isReachable ? ViaLocalAreaNetwork : NotReachable;
}

}  // namespace Testing
