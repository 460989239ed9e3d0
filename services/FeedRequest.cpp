#include "services/FeedRequest.h"

#include "engine/Debug.h"
#include "engine/render/Texture2D.h"
#include "engine/web/WebRequest.h"
#include "services/FeedAddress.h"
#include "services/VelmoCPManager.h"

using engine::WebRequest;

namespace {

// Every address in these lines passed the address check: the feed's own files are built from the checked
// base address, and a picture's address is one the feed handed over and the check let through.
void LogRefusal(const std::string& what) {
    engine::Debug::LogWarning("Cross-promotion: refused " + what);
}

}  // namespace

std::shared_ptr<WebRequest> FeedRequest::Text(const std::string& url) {
    auto request = WebRequest::Get(url);
    request->maxBodyBytes = kMaxTextBytes;
    return request;
}

std::shared_ptr<WebRequest> FeedRequest::Picture(const std::string& url) {
    auto request = WebRequest::GetTexture(url);
    request->maxBodyBytes = kMaxPictureBytes;
    request->maxTextureSide = kMaxPictureSide;
    return request;
}

std::string FeedRequest::AddressOf(const WebRequest& request) {
    if (request.overLimit) LogRefusal(request.url + ": " + request.error);
    if (!VelmoCPManager::Answered(request)) return {};
    std::string reason;
    std::string address = FeedAddress::FromBody(request.downloadHandler.text, &reason);
    if (address.empty()) LogRefusal("the address in " + request.url + ": " + reason);
    return address;
}

std::shared_ptr<engine::Texture2D> FeedRequest::PictureOf(const WebRequest& request) {
    if (request.overLimit) LogRefusal(request.url + ": " + request.error);
    if (!VelmoCPManager::Answered(request)) return nullptr;
    return request.downloadHandler.texture;
}
