#pragma once
// Every bullet of effect BulletPlasma (the spear's tier-3 ball) carries it from its creation; the
// tier-3 spear system drops a spark each SparkTimer while the ball exists.
struct PlasmaBallTag {
    bool IsStarted = false;  // the spark timer has been loaded
    float SparkTimer = 0.0f;  // seconds to the next spark
};
