#include "support/server/test_server.h"

#include <QTemporaryDir>
#include <QUrl>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <list>
#include <map>
#include <mutex>
#include <thread>

#include "platform/amf3/amf3.h"
#include "server/demo/demo.h"
#include "server/model/passwords.h"
#include "server/model/secrets.h"
#include "server/stand_in.h"

namespace test {

using platform::Array;
using platform::Error;
using platform::Value;

// The tests' header holds its own copies of these values, and a change on one side alone stops the
// build here. The `string_view` makes the comparison one of characters, where two plain pointers
// would compare addresses.
static_assert(std::string_view(demo::phone) == standin::demo::kPhone &&
              std::string_view(demo::password) == standin::demo::kPassword &&
              std::string_view(demo::otherPhone) == standin::demo::kOtherPhone &&
              demo::userId == standin::demo::kUserId && demo::babyId == standin::demo::kBabyId &&
              demo::olderBabyId == standin::demo::kOlderBabyId);

namespace {

Request describe(const wire::Message& message) {
    Request request{.method = message.word(0),
                    .path = QUrl::fromPercentEncoding(message.word(1).split('?').first()),
                    .target = message.word(1),
                    .contentType = message.header("Content-Type"),
                    .body = message.body,
                    .cookie = message.header("Cookie")};
    if (request.path == "/amf3") {
        const Value call = platform::amf3::decode(request.body).value_or(Value());
        request.classPath = call["classPath"].toString();
        request.methodName = call["methodName"].toString();
        request.kuid = call["kuid"].toInt();
        request.args = call["args"];
    }
    return request;
}

bool isCall(const Request& request) {
    return request.path == "/amf3";
}

bool isUpload(const Request& request) {
    return request.path == TestServer::kUpload;
}

bool isFileRequest(const Request& request) {
    return !isCall(request) && !isUpload(request);
}

/// The routes that name a request, the closest first.
QStringList routesOf(const Request& request) {
    // The order decides which fault wins in `takeFault`: a call of "login" looks under "login"
    // first and under "/amf3" after that.
    if (isCall(request)) return {request.methodName, request.path};
    return isUpload(request) ? QStringList{request.path} : QStringList{request.path, TestServer::kAnyFile};
}

std::vector<Request> keepIf(std::vector<Request> requests,
                            const std::function<bool(const Request&)>& wanted) {
    std::erase_if(requests, std::not_fn(wanted));
    return requests;
}

}  // namespace

QDateTime demo::startTime() {
    return {QDate(2026, 3, 11), QTime(10, 20)};
}

QByteArray Request::formPart(const QByteArray& name) const {
    // For a content type that ends in "boundary=abc" this is "\r\n--abc". The line break in front
    // belongs to the delimiter, so including it here keeps it out of the returned value.
    const QByteArray boundary = "\r\n--" + contentType.mid(contentType.indexOf('=') + 1);
    const qsizetype headers = body.indexOf("form-data; name=\"" + name + '"');
    if (headers < 0) return {};
    // The part's headers end at the first empty line after its name; the 4 skips that "\r\n\r\n"
    // itself.
    const qsizetype start = body.indexOf("\r\n\r\n", headers) + 4;
    return body.mid(start, body.indexOf(boundary, start) - start);
}

/// Accepts connections and serves each on a thread of its own.
class TestServer::Front {
public:
    // Shared by the test's thread and the connection threads, and guarded by `mutex_`: touch it
    // only inside `withState`, or in `admit` and `takeFault`, which run under the same lock.
    struct State {
        std::vector<Request> requests;
        std::map<QString, std::deque<Fault>> once;
        std::map<QString, Fault> always;
        /// The routes of each request that waits, by its connection.
        std::map<const wire::Socket*, QStringList> held;
        QString lastSmsCode;
        /// Of the calls that the tests make themselves, by name, as the app keeps them.
        std::map<QByteArray, QByteArray> cookies;
        bool isDown = false;
        bool isStopping = false;
    };

    Front(std::function<double()> clock, const std::function<void(standin::Options&)>& adjust)
        : standIn_(options(std::move(clock), adjust)), acceptor_([this] { acceptAll(); }) {}

    ~Front() {
        // The order of these steps lets the join end. The flag wakes requests that are still held,
        // and shutting the listener down makes `accept` answer -1, which ends the loop in
        // `acceptAll`. The connection list is then destroyed on that thread, joining each
        // connection's thread. Without the flag, a request still held would keep the join waiting
        // forever.
        withState([](State& state) { state.isStopping = true; });
        listener_.shutDown();
        acceptor_.join();
    }

    standin::StandIn& standIn() { return standIn_; }
    int port() const { return listener_.port(); }

    /// Reads or changes the state under its lock, and lets held requests look again.
    template <class Use>
    std::invoke_result_t<Use, State&> withState(Use use) {
        const std::lock_guard lock(mutex_);
        // Notifying ahead of the change is enough, because a woken thread cannot check its
        // condition until this lock is released, and by then `use` has run.
        changed_.notify_all();
        return use(state_);
    }

private:
    // Members go in reverse order once the destructor has shut the socket down: `thread` is joined
    // first, and the descriptor is closed last. With `thread` declared above `socket`, the
    // descriptor could be closed, and its number reused, while the thread still worked with it.
    struct Connection {
        wire::Socket socket;
        std::atomic<bool> isDone = false;
        std::jthread thread;

        explicit Connection(int descriptor) : socket(descriptor) {}
        ~Connection() { socket.shutDown(); }
    };

    standin::Options options(std::function<double()> clock,
                             const std::function<void(standin::Options&)>& adjust) {
        if (!clock) clock = [start = Value(demo::startTime()).toNumber()] { return start; };
        const auto keepCode = [this](const QString& /*phone*/, const QString& code) {
            withState([&](State& state) { state.lastSmsCode = code; });
        };
        standin::Options options{
            .dataDir = folder_.path(), .port = 0, .clock = clock, .smsSink = keepCode, .passwordRounds = 1};
        // Runs after the defaults are filled in, so a test can replace any of them, the clock and
        // the code sink included.
        if (adjust) adjust(options);
        return options;
    }

    void acceptAll() {
        // Each connection's thread keeps a reference to its element, so elements must not move
        // when others are added or removed, which a list guarantees.
        std::list<Connection> connections;
        for (int descriptor = listener_.accept(); descriptor >= 0; descriptor = listener_.accept()) {
            // Finished connections are cleared away only when a new one arrives. `isDone` is set
            // as the last step of the thread, so the join that comes with removal hardly waits.
            connections.remove_if([](const Connection& connection) { return connection.isDone.load(); });
            Connection& connection = connections.emplace_back(descriptor);
            connection.thread = std::jthread([this, &connection] {
                serve(connection.socket);
                // The descriptor stays open until the element is removed, so without this a client
                // that reads up to the end of the connection would go on waiting.
                connection.socket.shutDown();
                connection.isDone = true;
            });
        }
    }

    void serve(const wire::Socket& socket) {
        const std::optional<wire::Message> message = socket.read();
        if (!message) return;
        const Fault fault = admit(describe(*message), socket);
        socket.write(fault.respond([&] { return wire::exchange(standIn_.port(), *message); }));
    }

    /// Records the request, holds it when so scripted, and answers what is to become of it.
    Fault admit(const Request& request, const wire::Socket& socket) {
        std::unique_lock lock(mutex_);
        if (state_.isDown) return Fault::dropped();
        // Comes after the check for `isDown`, which keeps refused requests out of the record, and
        // before the wait, so a test can see a request while it is held.
        state_.requests.push_back(request);
        const QStringList routes = routesOf(request);
        // The fault is settled on arrival. A later `clearFaults` or `always` does not change what
        // a request that is already held will get.
        const Fault fault = takeFault(routes);
        if (fault.isHeld) {
            state_.held.emplace(&socket, routes);
            // The entry is the hold: `release` erases it, and its absence lets this thread go on.
            // The wait gives up the lock, so other requests are admitted meanwhile.
            changed_.wait(lock, [&] { return state_.isStopping || !state_.held.contains(&socket); });
        }
        return state_.isStopping ? Fault::dropped() : fault;
    }

    // Needs the lock held by the caller. Within one route `once` goes before `always`, but a
    // closer route is finished first: an `always` for "login" beats a `once` for "/amf3".
    Fault takeFault(const QStringList& routes) {
        for (const QString& route : routes) {
            // A route that has nothing scripted, such as the path of each picture, leaves no entry behind.
            if (const auto queue = state_.once.find(route); queue != state_.once.end()) {
                Fault fault = queue->second.front();
                queue->second.pop_front();
                // Dropping an empty queue keeps the rule that a queue found in `once` has at least
                // one fault, which `front` above relies on.
                if (queue->second.empty()) state_.once.erase(queue);
                return fault;
            }
            if (state_.always.contains(route)) return state_.always.at(route);
        }
        return Fault::none();
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    State state_;
    QTemporaryDir folder_;
    standin::StandIn standIn_;
    wire::Socket listener_{wire::Socket::listenOnAnyPort()};
    std::thread acceptor_;
};

TestServer::TestServer(std::function<double()> clock, const std::function<void(standin::Options&)>& adjust)
    : front_(std::make_unique<Front>(std::move(clock), adjust)) {
    login();
}

TestServer::~TestServer() = default;

QString TestServer::address() const {
    return QString("127.0.0.1:%1").arg(port());
}

int TestServer::port() const {
    return front_->port();
}

int TestServer::standInPort() const {
    return front_->standIn().port();
}

QString TestServer::passwordSalt() const {
    return front_->standIn().passwordSalt();
}

QString TestServer::uploadToken() const {
    return front_->standIn().uploadToken();
}

QString TestServer::lastSmsCode() const {
    return front_->withState([](Front::State& state) { return state.lastSmsCode; });
}

void TestServer::announceVersion(const QString& version, bool isCompulsory) {
    front_->standIn().announceVersion({version, isCompulsory});
}

void TestServer::once(const QString& route, Fault fault) {
    front_->withState([&](Front::State& state) { state.once[route].push_back(std::move(fault)); });
}

void TestServer::always(const QString& route, Fault fault) {
    front_->withState([&](Front::State& state) { state.always[route] = std::move(fault); });
}

void TestServer::clearFaults() {
    front_->withState([](Front::State& state) {
        state.once.clear();
        state.always.clear();
    });
}

void TestServer::setDown(bool isDown) {
    front_->withState([&](Front::State& state) { state.isDown = isDown; });
}

int TestServer::heldCount() const {
    return front_->withState([](Front::State& state) { return static_cast<int>(state.held.size()); });
}

void TestServer::release(const QString& route) {
    front_->withState([&](Front::State& state) {
        // A held request is listed under all its routes, so releasing "/amf3" also frees a held
        // "login". The waiting threads are woken by `withState`.
        std::erase_if(state.held,
                      [&](const auto& held) { return route.isEmpty() || held.second.contains(route); });
    });
}

std::vector<Request> TestServer::requests() const {
    return front_->withState([](Front::State& state) { return state.requests; });
}

std::vector<Request> TestServer::calls(const QString& methodName) const {
    return keepIf(requests(), [&](const Request& request) {
        return isCall(request) && (methodName.isEmpty() || request.methodName == methodName);
    });
}

Request TestServer::lastCall(const QString& methodName) const {
    const std::vector<Request> all = calls(methodName);
    if (all.empty()) throw Error("the server has had no call of " + methodName);
    return all.back();
}

std::vector<Request> TestServer::uploads() const {
    return keepIf(requests(), isUpload);
}

std::vector<Request> TestServer::fileRequests() const {
    return keepIf(requests(), isFileRequest);
}

void TestServer::forgetRequests() {
    front_->withState([](Front::State& state) { state.requests.clear(); });
}

Value TestServer::call(const QString& classPath, const QString& methodName, const Array& args, int kuid) {
    const Value answer = reply(classPath, methodName, args, kuid);
    if (answer.has("error")) throw Error(methodName + " was refused: " + answer["error"].toString());
    return answer["data"];
}

Value TestServer::reply(const QString& classPath, const QString& methodName, const Array& args, int kuid) {
    wire::Message request = wire::remoteCall(classPath, methodName, args, kuid);
    if (const QByteArray cookie = sessionCookie(); !cookie.isEmpty()) request.head += "\r\nCookie: " + cookie;
    const wire::Message response = exchange(request);
    if (const QByteArray cookie = response.header("Set-Cookie"); !cookie.isEmpty()) {
        // Keeps the pair and leaves out the attributes: "sid=abc; Path=/" is stored as `sid` with
        // the value "abc". A later cookie of the same name replaces it.
        const QByteArray pair = cookie.split(';').first();
        const qsizetype equals = pair.indexOf('=');
        front_->withState(
            [&](Front::State& state) { state.cookies[pair.left(equals)] = pair.mid(equals + 1); });
    }
    // An answer that does not decode, such as an empty one, makes `value` throw instead of passing
    // for a reply.
    return platform::amf3::decode(response.body).value();
}

Value TestServer::login(const QString& phone, const QString& password) {
    const QString digest = standin::loginDigest(phone, passwordSalt(), standin::md5(password));
    // Passing through `reply` is what changes the user, since the cookie of the new session is
    // stored there.
    return call("kelo.yumo.user.UserService", "login", {phone, digest, platform::Record(), true});
}

void TestServer::logOut() {
    front_->withState([](Front::State& state) { state.cookies.clear(); });
}

QByteArray TestServer::sessionCookie() const {
    return front_->withState([](Front::State& state) {
        QByteArrayList pairs;
        // Cookies "a" and "b" give "a=1; b=2", ordered by name because the map is. With none
        // stored the result is empty, and `reply` then sends no Cookie header.
        for (const auto& [name, value] : state.cookies) pairs.append(name + '=' + value);
        return pairs.join("; ");
    });
}

Value TestServer::sql(const QString& statement, const std::vector<Value>& parameters) {
    Value rows;
    front_->standIn().transact([&](standin::Database& db) { rows = db.rows(statement, parameters); });
    return rows;
}

QString TestServer::store(const QByteArray& bytes) {
    // A fresh key each time means that storing the same bytes twice makes two pictures.
    QString key = standin::randomText(12);
    sql("INSERT INTO pictures (key, bytes) VALUES (?, ?)", {key, bytes});
    return key;
}

wire::Message TestServer::exchange(const wire::Message& request) {
    return wire::exchange(front_->standIn().port(), request);
}

}  // namespace test
