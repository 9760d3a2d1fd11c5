#pragma once

#include <exception>
#include <string>

#include "engine/core/multicast.hpp"
#include "engine/core/object.hpp"

namespace Engine {

enum class LogLevel { Info, Warning, Error, Exception };

struct LogMessage {
    LogLevel level;
    std::string text;
    // The path of the object that it is about, or empty.
    std::string contextPath;
    Handle<const Object> context;
};

namespace Log {

void Write(LogLevel level, std::string text, const Object* context = nullptr);

inline void Info(std::string text, const Object* context = nullptr) { Write(LogLevel::Info, std::move(text), context); }
inline void Warning(std::string text, const Object* context = nullptr) {
    Write(LogLevel::Warning, std::move(text), context);
}
inline void Error(std::string text, const Object* context = nullptr) {
    Write(LogLevel::Error, std::move(text), context);
}
inline void Exception(const std::exception& error, const Object* context = nullptr) {
    Write(LogLevel::Exception, error.what(), context);
}

// Raised for every message of the running application.
Multicast<const LogMessage&>& OnMessage();

}  // namespace Log

// Runs code on the engine's behalf: an error is logged and goes no further. False after an error.
template <class Function>
bool Guarded(const Object* context, Function&& function) {
    try {
        function();
        return true;
    } catch (const std::exception& error) {
        Log::Exception(error, context);
        return false;
    }
}

}  // namespace Engine
