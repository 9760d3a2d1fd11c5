#pragma once

#include <chrono>
#include <list>
#include <string>

#include "engine/core/callback.hpp"

namespace Engine {

struct EchoRequest {
    // A host name or an IPv4 address.
    std::string address;
    std::chrono::milliseconds timeOut{5000};
    std::string payload = {};
    int timeToLive = 64;
    bool dontFragment = false;
};

// Sends ICMP echoes: `Service<Pinger>()`. A system that refuses the socket makes every echo fail.
class Pinger : public Tracked {
public:
    // The error is empty when the reply came, and never names the host.
    using Completion = Callback<void(const std::string& error)>;

    Pinger();
    ~Pinger() override;

    // Does not block. `onComplete` runs on the main thread, at the start of a later frame.
    virtual void Send(EchoRequest request, Completion onComplete);

private:
    struct Echo;

    void CompleteEchoes();

    std::list<Echo> echoes;
    std::uint16_t lastSequence = 0;
};

}  // namespace Engine
