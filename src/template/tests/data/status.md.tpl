## Severity

{{severity}}
