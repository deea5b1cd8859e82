#pragma once
// The live objects of the page the exam window shows (pageObjects), a range per kind. Slots are
// filled from the first and freed all at once by the page change, so each range is a list that
// only grows up to its size; the selection orders of buttons and drag items belong to the page.

#include "answerobject.h"
#include "ovbackground.h"
#include "ovshape.h"
#include "ovtext.h"
#include "pageslots.h"
#include "selectionorder.h"

#include <memory>
#include <vector>

template <typename Object>
class PageRange {
public:
    explicit PageRange(std::size_t capacity) : capacity(capacity) {}

    // Into the first free slot; false, with object dropped, when the range is full.
    bool add(std::unique_ptr<Object> object)
    {
        if (objects.size() >= capacity)
            return false;
        objects.push_back(std::move(object));
        return true;
    }
    // Each object's controls destroyed, then every object freed.
    void clear()
    {
        for (const auto& object : objects)
            object->DestroyControls();
        objects.clear();
    }

    auto begin() const { return objects.begin(); }
    auto end() const { return objects.end(); }
    std::size_t size() const { return objects.size(); }
    bool empty() const { return objects.empty(); }
    Object& operator[](std::size_t i) const { return *objects[i]; }

private:
    std::size_t capacity;
    std::vector<std::unique_ptr<Object>> objects;
};

struct PageObjects {
    PageRange<runtime::ovText> texts{pageslots::texts};
    PageRange<runtime::ovObject> fields{pageslots::fields};
    PageRange<runtime::ovObject> menus{pageslots::menus};
    PageRange<runtime::LayeredObject> pictures{pageslots::pictures};
    PageRange<runtime::ovShape> shapes{pageslots::shapes};
    PageRange<runtime::ovObject> dragItems{pageslots::dragItems};
    PageRange<runtime::ovObject> videos{pageslots::videos};
    PageRange<runtime::ovObject> buttons{pageslots::buttons};
    PageRange<runtime::ovObject> feedbackBoxes{pageslots::feedbackBoxes};
    std::unique_ptr<runtime::ovBackground> background;
    SelectionOrder<runtime::AnswerObject> buttonOrder{pageslots::buttonOrder};
    SelectionOrder<runtime::AnswerObject> dragOrder{pageslots::dragOrder};
};
