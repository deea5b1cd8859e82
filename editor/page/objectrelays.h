/*
 * Declares the implementation of the relay interface that works directly on the page's object
 * tables, so callers need to know neither the tables nor the object classes.
 */
#pragma once
// The page window's relays to the objects of one kind (ObjectRelayCalls), over its object tables.

#include "objectrelaycalls.h"
#include "pagekinds.h"

#include <string>

class ObjectTables;
class PageWindow;

class ObjectRelays final : public ObjectRelayCalls {
public:
    ObjectRelays(PageWindow& page, ObjectTables& tables) : page(page), tables(tables) {}

    void broadcastDragTargetSelect(int index) override;
    void broadcastDragTargetEdit(int index, int column, const std::string& rowText, const std::string& value) override;
    void broadcastMenuTargetEdit(int index, int column, const std::string& value) override;
    void broadcastFieldTargetEdit(int index, int column, const std::string& value) override;
    void broadcastTextStyle(const std::string& letter) override;
    void broadcastTextFont(const std::string& letter, const std::string& value) override;
    void pasteTargetList(const std::string& gridName) override;
    std::string expandTextReference(const std::string& value) override;

private:
    // Neither is owned: both references are bound at construction, so the page window and the
    // tables have to outlive the relays. The page serves only to send the step number before a
    // text style or font change.
    PageWindow& page;
    ObjectTables& tables;
};
