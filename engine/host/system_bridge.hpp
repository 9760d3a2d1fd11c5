#pragma once

#include <string>

namespace Engine {

// What a phone's runtime knows about the program and its user: `Service<SystemBridge>()`. These are the desktop's
// answers. A port provides its own, which may throw.
class SystemBridge {
public:
    virtual ~SystemBridge() = default;

    // Such as "de_DE"; empty when the environment names none.
    virtual std::string DefaultLocale() const;
    // A desktop program is not packaged: it goes by the name of its file and has no version code.
    virtual std::string PackageName() const;
    virtual int PackageVersionCode() const { return 0; }
};

}  // namespace Engine
