#pragma once

namespace ovl {

/// Pixels per inch, or per centimetre when metric.
class ImageResolution {
public:
    double XResolution() const { return m_xResolution; }
    double YResolution() const { return m_yResolution; }
    bool IsMetricResolution() const { return m_metric; }

    void SetResolution(double x, double y, bool metric = false)
    {
        m_xResolution = x;
        m_yResolution = y;
        m_metric = metric;
    }

private:
    double m_xResolution = 72;
    double m_yResolution = 72;
    bool m_metric = false;
};

} // namespace ovl
