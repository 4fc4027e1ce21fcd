#pragma once
// Registers the trip-monitoring window's classes and resource, and the window under its name for the host.
void RegisterMonitoringClasses();
