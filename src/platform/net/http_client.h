#pragma once

#include <functional>
#include <map>
#include <memory>

#include "platform/net/http_request.h"
#include "platform/net/http_response.h"

namespace platform {

class Clock;
class Tasks;

/// Sends requests to http and https addresses. A POST is never repeated. A request's time-out runs on the
/// clock; an answer that comes after it is dropped.
///
/// It keeps the cookies that a server sets, such as that of a login, and sends them back to the same scheme,
/// host and port until `forgetCookies`.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    HttpClient(Tasks& tasks, Clock& clock);
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;
    ~HttpClient();

    /// Calls `onDone` once, in a later turn. Answers an id above 0, for `cancel`.
    int send(const HttpRequest& request, Callback onDone);
    /// Ends an exchange without calling back. An id that is finished or 0 is ignored.
    void cancel(int id);
    void cancelAll();
    /// As at a logout. What is on its way may still set new ones.
    void forgetCookies();

private:
    struct Exchange;
    using Cookies = std::map<QByteArray, QByteArray>;

    void finish(int id, const HttpResponse& response);

    Tasks& tasks_;
    Clock& clock_;
    std::map<int, std::unique_ptr<Exchange>> exchanges_;
    /// By "scheme://host:port".
    std::map<QString, Cookies> cookies_;
    int lastId_ = 0;
    /// For a failure that is reported without the network.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>();
};

}  // namespace platform
