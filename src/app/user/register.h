#pragma once

#include "app/form_page.h"

namespace yumo::user {

/// The second page of registration: the first baby.
class Register : public FormPage {
public:
    /// The page adds its values to the record, and hands it on to the last page.
    explicit Register(const Value& registration);

protected:
    void addRows() override;
    void complete() override;

private:
    void addBirthday();
    void addSex();
    void addRelation();
    void addPortrait();
};

}  // namespace yumo::user
