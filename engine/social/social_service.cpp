/*
 * Keeps the one active service, to which achievements send their progress.
 */
#include "engine/social/social_service.hpp"

#include "engine/core/application.hpp"
#include "engine/social/local_social_service.hpp"

namespace Engine {
namespace {

struct ActiveSocialService {
    std::unique_ptr<ISocialService> service = std::make_unique<LocalSocialService>();
};

}  // namespace

void PlatformAchievement::ReportProgress(Callback<void(bool)> callback) {
    SocialService().ReportProgress(id, percentCompleted, std::move(callback));
}

ISocialService& SocialService() { return *Service<ActiveSocialService>().service; }

// Destroys the previous service, so references from SocialService() must not be kept across this
// call. Null must not be passed, since SocialService() dereferences the pointer.
void SetSocialService(std::unique_ptr<ISocialService> service) {
    Service<ActiveSocialService>().service = std::move(service);
}

}  // namespace Engine
