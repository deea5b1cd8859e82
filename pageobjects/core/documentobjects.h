#pragma once
// The objects of a page document in the order a save writes them. An object keeps its place in
// memory for as long as the document holds it, whatever comes and goes around it, so that a view
// of the page (the page window's object) can hold on to it.

#include "propertyhistory.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// An object of the page (or its background): its element, its property text and the history of
// that text.
struct DocumentObject {
    std::string_view element; // "ovShape"; a name with static storage
    std::string props;
    PropertyHistory history;
    // A drag item: the target it lies on in a page window's preview, which a save keeps as its
    // answer; -1 for none.
    int placedTarget = -1;

    // Takes the object's state at step n: whether it exists there and, when it does, its text.
    void goToStep(std::int32_t n);
    // True when going to step n changes the object: it comes or goes, or takes a text stored there.
    bool changesGoingTo(std::int32_t n) const
    {
        return history.existsAt(n) != history.exists || (history.exists && history.holdsTextOf(n));
    }
};

class DocumentObjects {
    using Store = std::vector<std::unique_ptr<DocumentObject>>;

public:
    // Walks the objects in order, giving each by reference.
    template <typename Object, typename Place>
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = DocumentObject;
        using difference_type = std::ptrdiff_t;
        using pointer = Object*;
        using reference = Object&;

        Iterator() = default;
        explicit Iterator(Place place) : place(place) {}
        Object& operator*() const { return **place; }
        Object* operator->() const { return place->get(); }
        Iterator& operator++()
        {
            ++place;
            return *this;
        }
        Iterator operator++(int)
        {
            Iterator before = *this;
            ++place;
            return before;
        }
        bool operator==(const Iterator& other) const { return place == other.place; }

    private:
        Place place{};
    };
    using iterator = Iterator<DocumentObject, Store::iterator>;
    using const_iterator = Iterator<const DocumentObject, Store::const_iterator>;

    DocumentObjects() = default;
    DocumentObjects(std::initializer_list<DocumentObject> objects);
    DocumentObjects(const DocumentObjects& other);
    DocumentObjects& operator=(const DocumentObjects& other);
    DocumentObjects(DocumentObjects&&) noexcept = default;
    DocumentObjects& operator=(DocumentObjects&&) noexcept = default;

    std::size_t size() const { return store.size(); }
    bool empty() const { return store.empty(); }
    DocumentObject& operator[](std::size_t i) { return *store[i]; }
    const DocumentObject& operator[](std::size_t i) const { return *store[i]; }
    iterator begin() { return iterator(store.begin()); }
    iterator end() { return iterator(store.end()); }
    const_iterator begin() const { return const_iterator(store.begin()); }
    const_iterator end() const { return const_iterator(store.end()); }

    // Adds object after the others.
    DocumentObject& push_back(DocumentObject object);
    // Adds an object without history after the others, made in its place: an object with its
    // history is large to move.
    DocumentObject& emplace_back(std::string_view element, std::string props, int placedTarget = -1);
    // Adds object in front of next (after the others when next is null or not held).
    DocumentObject& insertBefore(const DocumentObject* next, DocumentObject object);
    // The two objects exchange their places; nothing when either is not held.
    void exchange(const DocumentObject& one, const DocumentObject& other);
    // Frees the object; nothing when it is not held.
    void remove(const DocumentObject& object);
    void clear() { store.clear(); }

private:
    Store store;
};
