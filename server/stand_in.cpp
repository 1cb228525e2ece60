#include "server/stand_in.h"

#include <QDir>
#include <QSaveFile>

#include "platform/amf3/amf3.h"
#include "server/demo/demo.h"
#include "server/files/picture_store.h"
#include "server/files/server_files.h"
#include "server/http/http_server.h"
#include "server/model/passwords.h"
#include "server/model/secrets.h"
#include "server/model/sessions.h"
#include "server/model/sms_codes.h"
#include "server/rpc/dispatcher.h"
#include "server/services/services.h"
#include "server/store/database.h"
#include "server/store/schema.h"

namespace standin {
namespace {

constexpr auto kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner;
constexpr auto kOwnersFolder = kOwnerOnly | QFile::ExeOwner;

constexpr const char* kClientSettings = R"([server]
address=%1
passwordSalt=%2

[cloud]
uploadHost=%1
fileHost=%1
uploadToken=%3
)";

/// A file system that keeps no modes refuses to close a file or a folder to all but its owner, and the
/// stand-in goes on with what it offers.
void warnUnlessClosed(bool isClosed, const QString& path) {
    if (!isClosed) qWarning().noquote() << "cannot close" << path << "to other users, who may read it";
}

/// Makes the data folder when it is missing, closes it to all but its owner, even when it was open before,
/// and answers the database's path in it.
QString prepareDatabaseFile(const QString& dataDir) {
    if (!QDir(dataDir).exists() && !QDir().mkpath(dataDir))
        throw Error("cannot use the data folder " + dataDir);
    warnUnlessClosed(QFile::setPermissions(dataDir, kOwnersFolder), dataDir);
    QFile file(QDir(dataDir).filePath("records.sqlite"));
    if (!file.exists() && !file.open(QFile::NewOnly, kOwnerOnly)) {
        throw Error("cannot use the data folder " + dataDir);
    }
    return file.fileName();
}

void writePrivateFile(const QString& path, const QString& text) {
    QSaveFile file(path);
    if (!file.open(QFile::WriteOnly)) throw Error("cannot write " + path);
    warnUnlessClosed(file.setPermissions(kOwnerOnly), path);
    if (file.write(text.toUtf8()) < 0 || !file.commit()) throw Error("cannot write " + path);
}

}  // namespace

class StandIn::Running {
public:
    explicit Running(Options startOptions)
        : options(std::move(startOptions)),
          db(prepareDatabaseFile(options.dataDir)),
          secrets(loadSecrets(db)),
          passwords(secrets.passwordSalt, options.passwordRounds, options.hooks.hashing),
          smsCodes(options.smsSink),
          pictures(db, secrets.uploadToken, options.pictureQuota, options.hooks.largeRead),
          http(options.port, options.requestMs, options.requestMemory,
               [this](const HttpRequest& request) { return route(request); }) {
        platform::amf3::registerListAlias("flex.messaging.io.ArrayCollection");
        addServices(dispatcher);
        db.transact([this] { prepareRecords(); });
        writePrivateFile(
            QDir(options.dataDir).filePath("client.ini"),
            QString(kClientSettings).arg(http.address(), secrets.passwordSalt, secrets.uploadToken));
        http.start();
    }

    Options options;
    Database db;
    const Secrets secrets;
    const Passwords passwords;
    const SmsCodes smsCodes;
    PictureStore pictures;
    Dispatcher dispatcher;
    /// Last, so that it stops before anything that its requests use.
    HttpServer http;

private:
    QDateTime now() const { return Value::fromEpochMs(options.clock()).toDate(); }

    void prepareRecords() {
        // In the order they came. A change, once made, stays as it is: a later one changes what it made.
        const std::vector<SchemaChange> changes{
            [this](Database& records) {
                dispatcher.createTables(records);
                PictureStore::createTables(records);
            },
            PictureStore::addOwners,
            PictureStore::addUploadTimes,
            // Before the changes were counted, tables came into the first layout, and others were made at
            // every start: which of them older records have depends on the version that last opened them.
            [this](Database& records) {
                dispatcher.createTables(records);
                dispatcher.createLaterTables(records);
            },
            SmsCodes::addClients,
        };
        if (applySchemaChanges(db, changes) == 0) demo::seedWorld({db, now(), passwords});
    }

    HttpResponse route(const HttpRequest& request) {
        if (request.path == "/download") return download(request);
        if (request.isPost) {
            if (request.path == "/amf3") return remoteCall(request.body, request.cookies);
            if (request.path != "/") return {kNotFound};
            return pictures.upload(request, userOf(request.cookies.value(Sessions::kCookie)), now());
        }
        return request.path.startsWith(kMemberFolder) ? memberPortrait(request) : pictures.fetch(request);
    }

    int userOf(const QByteArray& session) {
        int userId = 0;
        db.transact([&] {
            const QDateTime start = now();
            Sessions::noteUse(db, session, start);
            userId = Sessions::userOf(db, session, start);
        });
        return userId;
    }

    HttpResponse remoteCall(const QByteArray& body, const QHash<QByteArray, QByteArray>& cookies) {
        const std::optional<Value> request = platform::amf3::decode(body);
        if (!request || !request->isRecord()) return {kBadRequest};

        const QByteArray session = cookies.value(Sessions::kCookie);
        Record reply;
        QByteArray cookie;
        try {
            db.transact([&] { Sessions::noteUse(db, session, now()); });
            db.transact([&] {
                const QDateTime start = now();
                Call call{
                    db,        start,    (*request)["kuid"].toInt(), Sessions::userOf(db, session, start),
                    passwords, smsCodes, options.appVersion,         cookies};
                reply.set("data", dispatcher.dispatch(call, *request));
                // In the method's last turn, so that a login and a reset of the password take place in an
                // order.
                if (call.passwordChangedUser != 0)
                    Sessions::endOthersOf(db, call.passwordChangedUser, session);
                cookie = call.loggedInUser == 0
                             ? call.newCookie
                             : Sessions::cookieFor(Sessions::start(db, call.loggedInUser, start));
            });
        } catch (const Refusal& refusal) {
            reply = {{"error", refusal.message()}};
        } catch (const std::exception& failure) {
            qWarning().noquote() << (*request)["methodName"].toString() << "failed:" << failure.what();
            reply = {{"error", "服务器内部错误"}};
        }
        QByteArray bytes = platform::amf3::encode(reply);
        if (bytes.isEmpty()) {
            qWarning().noquote() << (*request)["methodName"].toString() << "has a reply too large to write";
            reply = {{"error", "服务器内部错误"}};
            bytes = platform::amf3::encode(reply);
        }
        HttpResponse response{kOk, "application/x-amf", bytes};
        // Not for a call whose transaction failed after the method.
        if (!reply.has("error")) response.cookie = cookie;
        return response;
    }
};

StandIn::StandIn(Options options) : running_(std::make_unique<Running>(std::move(options))) {}

StandIn::~StandIn() = default;

int StandIn::port() const {
    return running_->http.port();
}

QString StandIn::address() const {
    return running_->http.address();
}

QString StandIn::passwordSalt() const {
    return running_->secrets.passwordSalt;
}

QString StandIn::uploadToken() const {
    return running_->secrets.uploadToken;
}

void StandIn::announceVersion(const AppVersion& version) {
    // Calls read it inside their transactions, so this keeps the two apart.
    running_->db.transact([&] { running_->options.appVersion = version; });
}

void StandIn::transact(const std::function<void(Database&)>& work) {
    running_->db.transact([&] { work(running_->db); });
}

}  // namespace standin
