/*
 * Puts the app's data folder into bad states and checks that the app still starts, takes a login
 * and shows pictures. The states are damaged stores, damaged cached pictures, a file size limit of
 * zero and a plain file in the folder's place. The tests share expectUsable, which starts the app
 * on whatever the disk holds at that moment, so the damage has to be done before the call. Limits
 * and the misplaced file are held by guard objects, which undo them at the end of their scope so
 * that later tests are not affected.
 */
#include <sys/resource.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <csignal>

#include "app/user/user_service.h"
#include "framework/component/image.h"
#include "platform/amf3/amf3.h"
#include "platform/media/picture_codec.h"
#include "support/app/journey.h"

namespace yumo {
namespace {

using user::UserService;

const QByteArray kGarbage = QByteArray::fromHex("0a0b01ff00fe13377f8081c0") + QByteArray(300, '\xAB');

class DamagedData : public test::Journey {
protected:
    QString dataFolder() { return app.host().files().dataFolder(); }

    QStringList filesIn(const QString& folder) {
        QStringList files;
        // Lists only the files directly in the folder, since the iterator is not told to go into
        // subfolders. A folder that does not exist gives an empty list.
        for (QDirIterator it(dataFolder() + '/' + folder, QDir::Files); it.hasNext();) files << it.next();
        return files;
    }

    // A failed ASSERT leaves only this helper: the failure is recorded, but the calling test goes
    // on. The bytes are flushed when the file closes at the end of the scope.
    static void overwrite(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QFile::WriteOnly | QFile::Truncate));
        file.write(bytes);
    }

    /// The remote pictures on screen, each of which must have come with its pixels.
    int shownPictures() {
        int shown = 0;
        for (const kelo::Image* image : app.findAll<kelo::Image>()) {
            // Pictures from other sources are passed over and not counted, so a result of 0 means
            // that no remote picture was on screen.
            if (!image->getValue().toString().startsWith("qiniu:")) continue;
            EXPECT_FALSE(image->showsFallback()) << image->getValue().toString().toStdString();
            EXPECT_FALSE(image->bitmapData().isNull()) << image->getValue().toString().toStdString();
            ++shown;
        }
        return shown;
    }

    /// The login screen or the home comes up, a typed login works, and the centre shows its pictures.
    void expectUsable() {
        app.start();
        EXPECT_TRUE(app.shows("登陆") || app.shows("首页")) << app.texts().join(" | ").toStdString();
        // A login that survived the damage opens the home page, and logIn needs the login screen
        // to type into.
        if (app.shows("首页")) logOut();
        logIn();
        // Ends the helper here on failure, because the lines below need a logged-in user with a
        // current baby.
        ASSERT_TRUE(app.shows("首页"));
        EXPECT_EQ(UserService::getDicValue("关系", UserService::currentBaby()["relation_id"]), "妈妈")
            << "the dictionaries are there";
        app.tap("我的");
        EXPECT_GT(shownPictures(), 0);
    }
};

TEST_F(DamagedData, DamagedStoresAreTakenForEmpty) {
    // Each damage gets the store's present bytes and returns the new ones. Only the cut uses what
    // it gets; the other two replace the content whole.
    const std::vector<std::pair<const char*, std::function<QByteArray(const QByteArray&)>>> damages{
        {"garbage", [](const QByteArray&) { return kGarbage; }},
        {"cut in half", [](const QByteArray& bytes) { return bytes.left(bytes.size() / 2); }},
        {"members of the wrong kinds",
         [](const QByteArray&) {
             // Properly encoded, so that reading gets past the decoder and meets members of the
             // wrong kind, such as a record for the username and a number for the password.
             return platform::amf3::encode(platform::Record{{"username", platform::Record{}},
                                                            {"password", 5},
                                                            {"lvs", "x"},
                                                            {"version", "v"},
                                                            {"data", 7}});
         }},
    };
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        startLoggedIn();
        const QStringList stores = filesIn("stores");
        ASSERT_GE(stores.size(), 2) << "the credentials and the dictionaries";
        for (const QString& store : stores) {
            QFile file(store);
            ASSERT_TRUE(file.open(QFile::ReadOnly));
            // The argument is evaluated before the call, so the old bytes are in memory by the
            // time overwrite truncates the same file.
            overwrite(store, damage(file.readAll()));
        }
        expectUsable();
    }
}

TEST_F(DamagedData, ADamagedCachedPictureIsFetchedAgain) {
    startLoggedIn();
    app.tap("我的");
    const QStringList cached = filesIn("qiniu") + filesIn("java");
    ASSERT_FALSE(cached.isEmpty());
    for (const QString& path : cached) overwrite(path, kGarbage);

    app.server().forgetRequests();
    expectUsable();
    EXPECT_FALSE(app.server().fileRequests().empty());
    // Read from the same path as before the damage, so the fetched picture must have been stored
    // under its old name. The first file stands for the rest.
    QFile rewritten(cached.first());
    ASSERT_TRUE(rewritten.open(QFile::ReadOnly));
    EXPECT_FALSE(platform::decodePicture(rewritten.readAll()).isNull()) << "the damaged file was replaced";
}

/// Every file write of the process fails as on a full disk, the server's own included.
class FullDisk {
public:
    // A write past the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored the write merely fails with an error, so this has to come before the limit is set.
    FullDisk() : reaction_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &usual_);
        // Only the soft limit drops to 0. The hard limit stays, since a process without privileges
        // could not raise it again afterwards.
        const rlimit none{.rlim_cur = 0, .rlim_max = usual_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        // The limit goes back first, so that no write can meet the zero limit once the signal has
        // its usual effect again.
        setrlimit(RLIMIT_FSIZE, &usual_);
        std::signal(SIGXFSZ, reaction_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit usual_{};
    void (*reaction_)(int);
};

/// Lifts a `FullDisk` for a while.
class SpareRoom {
public:
    SpareRoom() {
        getrlimit(RLIMIT_FSIZE, &held_);
        // Raises the soft limit up to the hard one, which FullDisk leaves as it was. The
        // destructor puts back what was found, so the disk is full again afterwards.
        const rlimit all{.rlim_cur = held_.rlim_max, .rlim_max = held_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &all);
    }
    ~SpareRoom() { setrlimit(RLIMIT_FSIZE, &held_); }
    SpareRoom(const SpareRoom&) = delete;
    SpareRoom& operator=(const SpareRoom&) = delete;

private:
    rlimit held_{};
};

TEST_F(DamagedData, AFullDataFolderHarmsNothingAndALogoutStillLasts) {
    startLoggedIn();
    // The server has a disk of its own, on which a login keeps its session.
    app.server().always("login", test::Fault{.respond = [](const test::Fault::Forward& forward) {
                            // Lives until the returned bytes have been made, so the forwarded
                            // login is handled entirely under the lifted limit.
                            const SpareRoom room;
                            return forward().bytes();
                        }});
    // Begins after the login, so that there is a stored session for the logout to get rid of.
    const FullDisk full;
    logOut();
    app.start();
    EXPECT_TRUE(app.shows("登陆")) << "the stored login went although nothing could be written";
    expectUsable();
}

/// A file stands where the data folder should be, so that nothing can be written into it.
class FolderTakenByAFile {
public:
    explicit FolderTakenByAFile(QString folder) : folder_(std::move(folder)) {
        // The folder has to go first, as a file cannot be created under the name of an existing
        // folder.
        QDir(folder_).removeRecursively();
        QFile file(folder_);
        if (file.open(QFile::WriteOnly)) file.write("not a folder");
    }
    ~FolderTakenByAFile() {
        // The reverse order of the constructor: mkpath fails while a file holds the name. The
        // folder comes back empty.
        QFile::remove(folder_);
        QDir().mkpath(folder_);
    }
    FolderTakenByAFile(const FolderTakenByAFile&) = delete;
    FolderTakenByAFile& operator=(const FolderTakenByAFile&) = delete;

private:
    QString folder_;
};

TEST_F(DamagedData, ADataFolderThatIsAFileKeepsNothingAndHarmsNothing) {
    const FolderTakenByAFile taken(dataFolder());
    ASSERT_TRUE(QFileInfo(dataFolder()).isFile());
    expectUsable();
    // expectUsable ended logged in, so this start would open the home page if the login had been
    // stored.
    app.start();
    EXPECT_TRUE(app.shows("登陆")) << "nothing was kept to log in with";
}

}  // namespace
}  // namespace yumo
