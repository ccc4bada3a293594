<?xml version="1.0" encoding="utf-8"?>
<testsuites>{% for file in files %}
  <testsuite package="corvane" time="0" tests="{{file.totalCount}}" errors="{{file.issueCount}}" name="{{file.name}}">
    {% for issue in file.issues %}
      <testcase name="{{issue.name}}" classname="{{issue.ruleId}}" time="0">
        <failure message="{{issue.message}}">{{issue.description}}</failure>
      </testcase>
    {% endfor %}
  </testsuite>
{% endfor %}</testsuites>