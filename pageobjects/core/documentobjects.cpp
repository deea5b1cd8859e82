/*
 * Keeps a document's objects in order, each in its own heap allocation owned by the store.
 * References to an object therefore stay valid while others are added, removed or moved, and
 * objects are looked up by address, not by content. Copying the list makes new objects with new
 * addresses.
 */
#include "documentobjects.h"

#include <algorithm>

void DocumentObject::goToStep(std::int32_t n)
{
    // At a step where the object doesn't exist, props keeps its last text.
    history.exists = history.existsAt(n);
    if (history.exists)
        history.takeTextOf(n, props);
}

DocumentObjects::DocumentObjects(std::initializer_list<DocumentObject> objects)
{
    for (const DocumentObject& object : objects)
        push_back(object);
}

DocumentObjects::DocumentObjects(const DocumentObjects& other)
{
    for (const DocumentObject& object : other)
        push_back(object);
}

DocumentObjects& DocumentObjects::operator=(const DocumentObjects& other)
{
    if (this != &other)
        *this = DocumentObjects(other);
    return *this;
}

DocumentObject& DocumentObjects::push_back(DocumentObject object)
{
    return *store.emplace_back(std::make_unique<DocumentObject>(std::move(object)));
}

DocumentObject& DocumentObjects::emplace_back(std::string_view element, std::string props, int placedTarget)
{
    auto object = std::make_unique<DocumentObject>();
    object->element = element;
    object->props = std::move(props);
    object->placedTarget = placedTarget;
    return *store.emplace_back(std::move(object));
}

DocumentObject& DocumentObjects::insertBefore(const DocumentObject* next, DocumentObject object)
{
    // A null or unknown next matches nothing, so the object is added at the end.
    const auto place = std::ranges::find(store, next, &std::unique_ptr<DocumentObject>::get);
    return **store.insert(place, std::make_unique<DocumentObject>(std::move(object)));
}

void DocumentObjects::exchange(const DocumentObject& one, const DocumentObject& other)
{
    const auto first = std::ranges::find(store, &one, &std::unique_ptr<DocumentObject>::get);
    const auto second = std::ranges::find(store, &other, &std::unique_ptr<DocumentObject>::get);
    if (first != store.end() && second != store.end())
        first->swap(*second);
}

void DocumentObjects::remove(const DocumentObject& object)
{
    const auto place = std::ranges::find(store, &object, &std::unique_ptr<DocumentObject>::get);
    if (place != store.end())
        store.erase(place);
}
