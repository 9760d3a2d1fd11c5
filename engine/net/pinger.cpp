/*
 * Sends ICMP echo requests and reports each outcome to a callback. Send starts a thread for each
 * echo, which opens a socket, sends one packet and waits for the reply with the same sequence
 * number. The thread's result, an error text or an empty string, travels through a future.
 * CompleteEchoes looks at the futures in the input phase and runs the callbacks there, so they
 * never run on the echo's thread.
 */
#include "engine/net/pinger.hpp"

#include <netdb.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <unistd.h>

#include <future>
#include <system_error>
#include <thread>

#include "engine/core/application.hpp"
#include "engine/core/log.hpp"

namespace Engine {
namespace {

// The checksum of RFC 1071.
std::uint16_t InternetChecksum(std::string_view bytes) {
    // Even bytes are the high halves of 16-bit words, so 08 00 adds 0x0800 on any machine. An odd
    // last byte counts as if a zero followed. Carries are folded back in before the sum is
    // inverted.
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) sum += static_cast<std::uint8_t>(bytes[i]) << (i % 2 ? 0 : 8);
    while (sum >> 16) sum = (sum & 0xFFFF) + (sum >> 16);
    return htons(static_cast<std::uint16_t>(~sum));
}

std::string EchoPacket(std::uint16_t sequence, const std::string& payload) {
    icmphdr header{};
    header.type = ICMP_ECHO;
    header.un.echo.sequence = sequence;
    // Called twice: the checksum is taken while its own field is still zero, and then the packet
    // is built again with it filled in.
    const auto packet = [&] { return std::string(reinterpret_cast<const char*>(&header), sizeof header) + payload; };
    header.checksum = InternetChecksum(packet());
    return packet();
}

// Hears only the host that it is connected to. Every failure is an exception.
class EchoSocket {
public:
    EchoSocket() {
        // Any user may be allowed the first kind, but only a privileged one the second.
        descriptor = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_ICMP);
        isRaw = descriptor < 0;
        if (isRaw) descriptor = Check(socket(AF_INET, SOCK_RAW | SOCK_CLOEXEC, IPPROTO_ICMP));
    }
    // A copy would close the same descriptor a second time.
    EchoSocket(const EchoSocket&) = delete;
    ~EchoSocket() { close(descriptor); }

    void Send(const EchoRequest& request, std::uint16_t sequence) {
        SetOption(IP_TTL, request.timeToLive);
        SetOption(IP_MTU_DISCOVER, request.dontFragment ? IP_PMTUDISC_DO : IP_PMTUDISC_DONT);
        // Connecting also sets the destination, which is why send() takes no address.
        Connect(request.address);
        const std::string packet = EchoPacket(sequence, request.payload);
        Check(send(descriptor, packet.data(), packet.size(), 0));
    }

    // Waits only a moment, so that the caller can give up in between.
    bool ReceiveReply(std::uint16_t sequence) {
        constexpr int waitMilliseconds = 10;
        pollfd watched{descriptor, POLLIN, 0};
        // A failed poll counts as no reply yet, so the caller goes on until its deadline.
        if (poll(&watched, 1, waitMilliseconds) <= 0) return false;

        // An IP header has at most 60 bytes and the ICMP header 8, so both fit. A longer payload
        // is cut off, and nothing here reads it.
        std::array<std::uint8_t, 128> packet{};
        const std::size_t size = Check(recv(descriptor, packet.data(), packet.size(), MSG_DONTWAIT));
        // A raw socket delivers the IP header too, whose low four bits give its length in 32-bit
        // words: 0x45 means 5 * 4 = 20 bytes. The other kind starts at the ICMP header.
        const std::size_t ipHeaderSize = isRaw ? (packet[0] & 0x0F) * 4 : 0;
        icmphdr header{};
        if (size < ipHeaderSize + sizeof header) return false;
        std::memcpy(&header, packet.data() + ipHeaderSize, sizeof header);
        // A raw socket may also hear other ICMP messages from the host, so both type and sequence
        // must match. The sequence went out without a change of byte order and is compared the
        // same way.
        return header.type == ICMP_ECHOREPLY && header.un.echo.sequence == sequence;
    }

private:
    template <class Result>
    static Result Check(Result result) {
        if (result < 0) throw std::system_error(errno, std::generic_category());
        return result;
    }

    void SetOption(int option, int value) { Check(setsockopt(descriptor, IPPROTO_IP, option, &value, sizeof value)); }

    void Connect(const std::string& address) {
        addrinfo wanted{};
        wanted.ai_family = AF_INET;
        addrinfo* found = nullptr;
        if (const int error = getaddrinfo(address.c_str(), nullptr, &wanted, &found))
            throw std::runtime_error(gai_strerror(error));
        // Owns the list of addresses, since Check may throw below. Only the first address is
        // tried.
        const std::unique_ptr<addrinfo, void (*)(addrinfo*)> host(found, freeaddrinfo);
        Check(connect(descriptor, host->ai_addr, host->ai_addrlen));
    }

    int descriptor;
    bool isRaw;
};

std::string ExchangeEcho(std::stop_token stop, const EchoRequest& request, std::uint16_t sequence) {
    try {
        EchoSocket socket;
        socket.Send(request, sequence);
        // The clock starts after the name lookup and the sending, so neither uses up the time-out.
        const auto deadline = std::chrono::steady_clock::now() + request.timeOut;
        while (!socket.ReceiveReply(sequence)) {
            if (stop.stop_requested()) return "ping cancelled";
            if (std::chrono::steady_clock::now() >= deadline) return "timed out";
        }
        return {};
    } catch (const std::exception& error) {
        return error.what();
    }
}

}  // namespace

// Looking a name up blocks, so each echo has a thread.
struct Pinger::Echo {
    bool IsDone() const { return error.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }

    Completion onComplete;
    std::future<std::string> error;
    // Must stay last. Members are destroyed in reverse order, so the thread is asked to stop and
    // joined before the rest goes.
    std::jthread thread;
};

Pinger::Pinger() { Application::Current().On(Phase::Input).Add(this, &Pinger::CompleteEchoes); }

Pinger::~Pinger() = default;

void Pinger::Send(EchoRequest request, Completion onComplete) {
    std::packaged_task exchange(ExchangeEcho);
    // Braces evaluate from left to right, so the future is taken before the task moves into the
    // thread. The jthread passes its stop token as the first argument. Sequences start at 1 and
    // wrap to 0 after 65535.
    echoes.push_back({std::move(onComplete), exchange.get_future(),
                      std::jthread(std::move(exchange), std::move(request), ++lastSequence)});
}

void Pinger::CompleteEchoes() {
    std::list<Echo> done;
    for (auto next = echoes.begin(); next != echoes.end();) {
        // The iterator moves on before the splice, as the element then belongs to the other list.
        if (const auto echo = next++; echo->IsDone()) done.splice(done.end(), echoes, echo);
    }
    // Finished echoes have already left the member list, so a callback may call Send without
    // disturbing this loop.
    for (Echo& echo : done) Guarded(nullptr, [&echo] { echo.onComplete(echo.error.get()); });
}

}  // namespace Engine
