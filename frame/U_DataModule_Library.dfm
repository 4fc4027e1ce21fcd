object DataModule_Library: TDataModule_Library
  object siLangDispatcher_Main: TsiLangDispatcher
    ActiveLanguage = 1
  end
  object Database1: TDatabase
    DatabaseName = 'Data_Base'
    DriverName = 'ORACLE'
    LoginPrompt = False
    SessionName = 'Default'
  end
  object cxLocalizer: TcxLocalizer
  end
end
