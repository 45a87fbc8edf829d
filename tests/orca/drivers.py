"""The driver of each front end."""

from desktop import Desktop


def driver_for(front_end, session, target, planner):
    if front_end == "desktop":
        return Desktop(session, target, planner)
    from page import Page
    return Page(front_end, session, target, planner)
