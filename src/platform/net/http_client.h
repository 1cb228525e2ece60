#pragma once

#include <functional>
#include <map>
#include <memory>

#include "platform/net/http_request.h"
#include "platform/net/http_response.h"

class QNetworkAccessManager;

namespace platform {

class Tasks;

/// Sends requests to http and https addresses. There is no time-out, and a POST is never repeated.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    explicit HttpClient(Tasks& tasks);
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;
    ~HttpClient();

    /// Calls `onDone` once, in a later turn. Answers an id above 0, for `cancel`.
    int send(const HttpRequest& request, Callback onDone);
    /// Ends an exchange without calling back. An id that is finished or 0 is ignored.
    void cancel(int id);
    void cancelAll();

private:
    struct Exchange;

    QNetworkAccessManager& network();
    void finish(int id);

    Tasks& tasks_;
    /// Made for the first request, which keeps it out of the app's start.
    std::unique_ptr<QNetworkAccessManager> network_;
    std::map<int, std::unique_ptr<Exchange>> exchanges_;
    int lastId_ = 0;
};

}  // namespace platform
