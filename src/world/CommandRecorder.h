#pragma once
// Where a creator records the entities it makes: the main thread's command buffer, or a job's
// parallel writer with the sort key of the entity the job was handed. Code that makes hit boxes
// and other short-lived entities is written once against this and serves both.
#include "engine/ecs/EntityCommandBuffer.h"

class CommandRecorder {
public:
    explicit CommandRecorder(engine::EntityCommandBuffer& ecb) : ecb_(&ecb) {}
    CommandRecorder(engine::EntityCommandBuffer::ParallelWriter writer, int sortKey) : writer_(writer), sortKey_(sortKey) {}

    engine::Entity Instantiate(engine::Entity templateEntity) {
        return ecb_ ? ecb_->Instantiate(templateEntity) : writer_.Instantiate(sortKey_, templateEntity);
    }
    template <class T>
    void AddComponent(engine::Entity e, const T& value = T{}) {
        if (ecb_) {
            ecb_->AddComponent(e, value);
        } else {
            writer_.AddComponent(sortKey_, e, value);
        }
    }
    template <class T>
    void SetComponent(engine::Entity e, const T& value) {
        if (ecb_) {
            ecb_->SetComponent(e, value);
        } else {
            writer_.SetComponent(sortKey_, e, value);
        }
    }
    template <class T>
    void RemoveComponent(engine::Entity e) {
        if (ecb_) {
            ecb_->template RemoveComponent<T>(e);
        } else {
            writer_.template RemoveComponent<T>(sortKey_, e);
        }
    }
    void DestroyEntity(engine::Entity e) {
        if (ecb_) {
            ecb_->DestroyEntity(e);
        } else {
            writer_.DestroyEntity(sortKey_, e);
        }
    }
    template <class T>
    void AppendToBuffer(engine::Entity e, const T& element) {
        if (ecb_) {
            ecb_->AppendToBuffer(e, element);
        } else {
            writer_.AppendToBuffer(sortKey_, e, element);
        }
    }

private:
    engine::EntityCommandBuffer* ecb_ = nullptr;
    engine::EntityCommandBuffer::ParallelWriter writer_;
    int sortKey_ = 0;
};
