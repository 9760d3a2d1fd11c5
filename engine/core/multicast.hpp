#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/callback.hpp"

namespace Engine {

// A list of handlers, called in the order they were added. A call runs over the list as it was when the call began
// and skips handlers whose owner is gone. An error in a handler ends the call and reaches the caller.
template <class... Arguments>
class Multicast {
public:
    using Handler = Callback<void(Arguments...)>;

    // A handler added twice runs twice. An empty one is ignored.
    void Add(Handler handler) {
        if (!handler) return;
        std::vector<Handler>& list = Edit();
        if (list.size() == list.capacity()) std::erase_if(list, std::logical_not<>());
        list.push_back(std::move(handler));
    }

    // Drops the occurrence that was added last.
    void Remove(const Handler& handler) {
        if (!handlers) return;
        std::vector<Handler>& list = Edit();
        const auto last = std::find(list.rbegin(), list.rend(), handler);
        if (last != list.rend()) list.erase(std::next(last).base());
    }

    template <class OwnerPointer, class Function, class... Leading>
    void Add(const OwnerPointer& owner, Function function, Leading... leading) {
        Add(Bind(owner, std::move(function), std::move(leading)...));
    }

    template <class OwnerPointer, class Method>
    void Remove(const OwnerPointer& owner, Method method) {
        static_assert(std::is_member_function_pointer_v<Method>, "To remove a lambda, keep its Handler.");
        Remove(Handler(Keyed(Bind(owner, method))));
    }

    void Clear() { handlers.reset(); }

    bool IsEmpty() const { return !handlers || std::all_of(handlers->begin(), handlers->end(), std::logical_not<>()); }
    explicit operator bool() const { return !IsEmpty(); }

    void operator()(Arguments... arguments) const {
        for (const Handler& handler : Snapshot()) handler(arguments...);
    }

    // The handlers as they are now, for callers that call them one by one.
    struct View {
        std::shared_ptr<const std::vector<Handler>> list;

        const Handler* begin() const { return list ? list->data() : nullptr; }
        const Handler* end() const { return list ? list->data() + list->size() : nullptr; }
    };

    View Snapshot() const { return {handlers}; }

private:
    // Leading values are no part of a handler's key, so removal does not ask for them.
    template <class Function>
    static Bound<void (*)()> Keyed(const Bound<Function>& bound) {
        return {{}, bound.key, [] {}};
    }

    std::vector<Handler>& Edit() {
        if (!handlers) {
            handlers = std::make_shared<std::vector<Handler>>();
        } else if (handlers.use_count() > 1) {
            handlers = std::make_shared<std::vector<Handler>>(*handlers);
        }
        return *handlers;
    }

    std::shared_ptr<std::vector<Handler>> handlers;
};

}  // namespace Engine
