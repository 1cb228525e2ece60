#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "server/options.h"

namespace standin {

class Database;

/// Takes the place of the application server and the picture store, on one loopback port and its own threads.
///
/// It serves from construction to destruction. The first start in a data folder fills it with the demo world;
/// every start writes `client.ini` there, the app's settings for reaching it.
class StandIn {
public:
    /// Throws when the data folder cannot be used or the port is taken.
    explicit StandIn(Options options);
    /// Finishes the requests that are under way.
    ~StandIn();

    int port() const;
    /// "host:port", for the server, the upload host and the file host alike.
    QString address() const;
    QString passwordSalt() const;
    QString uploadToken() const;

    void announceVersion(const AppVersion& version);
    /// Works on the records in one transaction, between the calls that are being served.
    void transact(const std::function<void(Database&)>& work);

private:
    class Running;
    std::unique_ptr<Running> running_;
};

}  // namespace standin
