#pragma once

#include <QByteArray>
#include <QLatin1String>

#include "server/http/message.h"

// The files of the application server itself, all of which are demo files.
namespace standin {

inline constexpr QLatin1String kMemberFolder("/yumo_member/");

/// Answers "download" for the `kuid` or the `path` in its query or form.
HttpResponse download(const HttpRequest& request);

/// Answers /yumo_member/N.png with the demo picture "teacher-N".
HttpResponse memberPortrait(const HttpRequest& request);

/// The bytes under the content type that they show; "not found" when there are none.
HttpResponse fileResponse(const QByteArray& bytes);

}  // namespace standin
