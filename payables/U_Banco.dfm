inherited F_Banco: TF_Banco
  Width = 640
  Height = 480
  Caption = 'Banco'
  object Q_Banco: TQuery
    DatabaseName = 'Data_Base'
    CachedUpdates = True
    UpdateObject = UpdateSQL1
  end
  object UpdateSQL1: TUpdateSQL
  end
  object DS_Banco: TDataSource
    DataSet = Q_Banco
  end
  inherited Panel_ToolBar: TPanel
    inherited Panel_TopToolBar: TPanel
      inherited ToolBar1: TToolBar
        inherited B_Print: TSpeedButton
          Enabled = True
        end
      end
    end
  end
  object DBGrid1: TDBGrid
    Top = 37
    Width = 640
    Height = 443
    Align = alClient
    DataSource = DS_Banco
    ReadOnly = True
    Columns = <
      item
        FieldName = 'CODIGO_BANCO'
        Title.Caption = 'Código'
        Width = 60
      end
      item
        FieldName = 'NOME'
        Title.Caption = 'Nome'
        Width = 300
      end
      item
        FieldName = 'HOME_PAGE'
        Title.Caption = 'Home Page'
        Width = 240
      end>
  end
end
