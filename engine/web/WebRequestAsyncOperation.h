#pragma once

#include <memory>

#include "engine/AsyncOperation.h"

namespace engine {

class WebRequest;

/// The pending completion of a sent web request: a routine waits on it with WaitFor; `isDone` and `completed`
/// come on the main thread.
class WebRequestAsyncOperation : public AsyncOperation {
public:
    /// The request it belongs to (weak: the request owns the operation).
    std::weak_ptr<WebRequest> webRequest;
};

}  // namespace engine
