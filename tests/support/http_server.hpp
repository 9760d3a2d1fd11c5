#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Testing {

// A web server on the loopback address. It answers what it was not told to serve with status 404.
class HttpServer {
public:
    struct Request {
        std::string method;
        // The path with its query.
        std::string target;
        std::string body;
    };

    HttpServer();
    ~HttpServer();

    // Such as "127.0.0.1:40123".
    std::string Host() const;
    std::string Url(std::string_view target) const { return "http://" + Host() + std::string(target); }

    void Serve(const std::string& target, const std::string& body) { Answer(target, "200 OK", body); }
    void Redirect(const std::string& target, const std::string& url) {
        Answer(target, "302 Found\r\nLocation: " + url);
    }

    // Those since the last call, in the order they came.
    std::vector<Request> TakeRequests();
    std::vector<std::string> TakeTargets();

private:
    void Answer(const std::string& target, std::string_view status, const std::string& body = {});
    void Converse(int connection);

    int listener = -1;
    int port = 0;
    std::mutex mutex;
    std::map<std::string, std::string> answers;
    std::vector<Request> requests;
    std::thread thread;
};

// Runs frames, with real time between them for the network. Throws when it does not come true.
void RunUntilAnswered(const std::function<bool()>& isDone);

// From here on the running application finds a network, or none.
void SetNetworkReachable(bool isReachable);

}  // namespace Testing
