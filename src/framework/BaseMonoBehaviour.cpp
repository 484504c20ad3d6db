/*
 * On destruction, passes a local FieldReleaser through the virtual ReleaseFields, whose base
 * version does nothing.
 */
#include "framework/BaseMonoBehaviour.h"

void BaseMonoBehaviour::OnDestroy() {
    FieldReleaser release;
    ReleaseFields(release);
}

void BaseMonoBehaviour::ReleaseFields(FieldReleaser& /*release*/) {}
