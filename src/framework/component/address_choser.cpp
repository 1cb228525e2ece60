/*
 * Offers up to three wheels whose choices depend on each other, fed from region tables in shared
 * app state. `refresh` lays out the columns and fills them from the left, with the default address
 * as preselection. From then on, a change in one column refills those to its right and then
 * reports the change. The selected address is not stored: it is read from the wheels each time.
 */
#include "framework/component/address_choser.h"

#include <algorithm>

#include "framework/app_state.h"
#include "framework/reflect/describe.h"
#include "platform/device/host.h"
#include "platform/storage/app_files.h"

namespace kelo {
namespace {

enum Column { kProvince, kCity, kDistrict };

constexpr const char* kRegionFile = "data/regions.txt";
constexpr char kSeparator = '/';
constexpr int kLongestShownName = 5;

/// The file describes its own format.
struct Regions {
    Regions() {
        const QByteArray file = platform::Host::current().files().readAsset(kRegionFile).value_or("");
        QString province;
        for (const QString& line : QString::fromUtf8(file).split('\n', Qt::SkipEmptyParts)) {
            if (line.startsWith('#')) continue;
            if (line.contains(':')) {
                addCity(province, line.section(':', 0, 0), line.section(':', 1).split(','));
            } else {
                province = line;
                provinces.addItem(province);
                citys.set(province, ArrayList());
            }
        }
    }

    void addCity(const QString& province, const QString& city, const QStringList& districts) const {
        // The province line has to come before its cities, because it creates the list that this
        // adds to.
        ArrayList(citys[province]).addItem(city);
        // The key runs both names together without a separator, as `itemsOf` builds it. A city
        // line with nothing after the colon splits into one empty name, not none, which is why its
        // address ends in "/".
        areas.set(province + city, ArrayList(Array(std::vector<Value>(districts.begin(), districts.end()))));
    }

    ArrayList provinces;
    Record citys;
    Record areas;
};

bool isMunicipality(const QString& province) {
    return province == "北京" || province == "天津" || province == "上海" || province == "重庆";
}

}  // namespace

const ClassInfo& AddressChoser::staticClass() {
    using C = AddressChoser;
    static const ClassInfo info =
        Describe<C, WheelPicker>("kelo.framework.component.AddressChoser")
            .property("level", &C::level, &C::setLevel)
            .property("defaultAddress", &C::defaultAddress, &C::setDefaultAddress, &C::defaultAddress_)
            .property("selectedAddress", &C::selectedAddress)
            .property("selectedAddress2", &C::selectedAddress2);
    return info;
}

ArrayList AddressChoser::provinces() {
    return appState<Regions>().provinces;
}

Record AddressChoser::citys() {
    return appState<Regions>().citys;
}

Record AddressChoser::areas() {
    return appState<Regions>().areas;
}

QString AddressChoser::castForDisplay(const QString& address) {
    QStringList parts = address.split(kSeparator);
    // A municipality's one city repeats its name.
    if (parts.size() > 1 && isMunicipality(parts.first())) parts.removeFirst();
    // Goes before the count below: "湖北省/仙桃市/" loses its empty end, has two parts left and so keeps
    // the province.
    if (parts.last().isEmpty()) parts.removeLast();
    if (parts.size() > 2) parts.removeFirst();
    return parts.join(QString());
}

void AddressChoser::refresh() {
    WheelPicker::refresh();
    // At least 1, since `setUpColumn` divides the width by it.
    level_ = std::clamp(level_, 1, kMostColumns);
    setColumnCount(level_);
    for (int index = 0; index < level_; ++index) setUpColumn(index);
    fillColumns(kProvince, defaultAddress_.split(kSeparator));
    if (selectedAddress() != defaultAddress_) valueChanged(nullptr);
}

QString AddressChoser::selectedAddress() const {
    return selectedTexts().join(kSeparator);
}

void AddressChoser::setUpColumn(int index) {
    ChooserItem& wheel = placeColumn(index, width() / level_);
    wheel.setMaxCharNum(kLongestShownName);
    wheel.setBubble(false);
    wheel.setChange([this, index] {
        // Refills first, so that a change handler reads an address whose parts belong together.
        // For the last column there is nothing to refill.
        fillColumns(index + 1);
        valueChanged(nullptr);
    });
}

void AddressChoser::fillColumns(int first, const QStringList& preselected) {
    for (int index = first; index < columnCount(); ++index) {
        ChooserItem& wheel = column(index);
        wheel.setDataProivder(itemsOf(index));
        if (index < preselected.size()) wheel.setDefaultLabel(preselected[index]);
        wheel.refresh();
        // The preselection counts for this fill only; a refill after a later change must not find
        // it again.
        wheel.setDefaultLabel(std::nullopt);
    }
}

ArrayList AddressChoser::itemsOf(int index) const {
    if (index == kProvince) return provinces();
    // Joins the names to the left into a key, such as "湖北省武汉市" for the districts. Those columns
    // must be filled already, so `fillColumns` goes from left to right.
    const QString place = selectedTexts().first(index).join(QString());
    return ArrayList((index == kCity ? citys() : areas())[place]);
}

}  // namespace kelo
